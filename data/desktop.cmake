# What a Linux desktop needs to offer the programs: a menu entry for each, the chart file type
# (with the editor as its default application, the viewer as the alternative) and the icon,
# installed where the desktop looks for them under the prefix.
set(desktop_sources ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
install(FILES ${desktop_sources}/druvan6.desktop ${desktop_sources}/druvan6view.desktop
        DESTINATION share/applications)
install(FILES ${desktop_sources}/druvan.xml DESTINATION share/mime/packages)
install(FILES ${desktop_sources}/druvan6.svg DESTINATION share/icons/hicolor/scalable/apps)
# The chart files show the same picture.
install(FILES ${desktop_sources}/druvan6.svg DESTINATION share/icons/hicolor/scalable/mimetypes
        RENAME application-x-druvan-chart.svg)
