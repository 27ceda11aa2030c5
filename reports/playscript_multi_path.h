#pragma once
// The multi-path playscript: every segment of the segment group the user picked, in flow
// order, written to plwhole.dat in WorkDir for the playscript program.
#include <string>
#include <vector>

#include "model/path_files.h"
#include "reports/playscript_build.h"

namespace model {
struct Chart;
class PathSelection;
}  // namespace model

namespace reports {

// The row as the trails name it: " A" to " Z" for rows 1 to 26, then two letters ("AA" is row
// 27, "BA" row 53), so that trails sort by row within a column.
std::string RowLetters(int row);

// The sort key of a common segment: the labels ("%3d" first column, then the row letters) of
// the segments upstream of it back to the group's first column `limit`, the farthest first and
// the segment itself last, then "     *" and the segment ("%4d%3d%4d"). Sorted, the trails
// list the group's segments in the order the flow reaches them.
std::string SegmentTrail(model::Chart& chart, const std::vector<model::SegmentSpan>& common,
                         const model::SegmentSpan& segment, int limit);

// Writes plwhole.dat: for each segment of the group that spans more than one column, its
// "Seg#" block with the actor in effect where it begins, then its elements in column order with
// their texts, actors and locations. Without an end segment the group is every segment
// downstream of the start. Result 1 with the data file; 0 with message 24 when no start
// segment was chosen, 78 when the file cannot be written, or the group's message when its list
// cannot be read.
PlayscriptBuild BuildPlayscriptMultiPath(model::Chart& chart, model::PathSelection& selection,
                                         const std::string& workDir);

}  // namespace reports
