// Part 1 of the forwarding walk over the project rows (project_walks_test.cpp checks that the
// parts together visit every row that declares an interface).
#include "zor_common/reflection/class_guids_project.h"
#include "zor_core/module_walks.h"

ZOR_TEST_FORWARDING_WALK_PART(Project, ZOR_CLASS_GUID_ROWS_PROJECT, 1, 4)
