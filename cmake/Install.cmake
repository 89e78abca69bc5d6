# An install lays the game out as the build does, its programs in bin/ and its read-only folder in share/halcyon,
# so that it runs from any prefix: the programs find the folder at ../share/halcyon from themselves.
install(TARGETS halcyon halcyon-desktop RUNTIME DESTINATION bin)

# The read-only folder links to data/ and holds what art/ made; the links would lead back into the source tree.
install(DIRECTORY data/ DESTINATION share/halcyon)
list(JOIN entries "|" linked)
string(REPLACE "." "\\." linked "${linked}")
install(DIRECTORY ${assets}/ DESTINATION share/halcyon
  REGEX "/share/halcyon/(${linked}|Launcher|\\.art\\.json)$" EXCLUDE)

install(FILES dist/halcyon.desktop DESTINATION share/applications)
install(DIRECTORY ${assets}/Launcher/ DESTINATION share/icons)
install(FILES dist/NOTICE dist/OFL-1.1.txt DESTINATION share/doc/halcyon)
