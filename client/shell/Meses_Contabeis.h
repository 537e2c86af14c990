#pragma once
// The months of the accounting years and their Portuguese names, as every window that lists
// a year's months shows them: the accounting period lookups (client/accounting/Periodo_Contabil.h)
// now, the tax assessments, the cash-flow workbook and the monthly costs when they come. It sits
// in the shell so that those areas need not depend on accounting. The select gives every
// column of CT_Ano_Mes and the name as Nome_do_Mes, whatever the month's Disponivel.

#include <QString>

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
QString Nome_do_Mes(int Mes);

// The months of the year (year 0, before one is chosen, lists none), in month order; Condicao,
// when given, narrows them and begins with " and " ("  and Mes >= 5").
QString Sentenca_Meses_Contabeis(int Ano, const QString &Condicao = {});

// Each month that some accounting year has, once, with its name: a lookup that names the month
// of rows of any year.
QString Sentenca_Meses_Distintos();
