// The forwarding walk (zor_core/module_walks.h) over the gui rows of PropertyItem,
// BooleanPropertyItem, NumberPropertyItem, TextPropertyItem, ListPropertyItem, WidgetColumn2D,
// ListColumn2D: for each row, float and double, every operation of the chain called through the
// wrapper reaches the recording fake registered under the row's class GUID and type name through
// its own slot, with the same arguments, and hands its result back.
#include "zor_common/gui/gui_rows.h"
#include "zor_core/module_walks.h"

ZOR_TEST_INTERFACE_WALKS(GuiPropertiesAndColumns, GUI_WRAPPER_ROWS_PROPERTIES_AND_COLUMNS)
