# The font cut for the web page and the port is compared with the whole one.
if(TARGET plumbix_font_subset)
  add_dependencies(test_${area} plumbix_font_subset)
  target_compile_definitions(test_${area} PRIVATE PLUMBIX_FONT_SUBSET="${PLUMBIX_FONT_SUBSET}")
endif()
