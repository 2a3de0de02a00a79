#pragma once

#include "import/StiluriCelule.h"

class TXmlParte;

// The number format of every cell style of a .xlsx workbook, from styles.xml:
// the cellXfs list and the custom numFmts it refers to.
TStiluriCelule CitesteStiluriXlsx(TXmlParte& xml);
