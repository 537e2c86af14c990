/*
 * Builds the SQL text of the month lookups and runs none of it. Both selects take their name
 * column from one Case over Mes, made from the name table below.
 */
#include "client/shell/Meses_Contabeis.h"

#include "platform/format/SqlValue.h"

#include <QStringList>

namespace {

const char *const kNomesDosMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                      "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

QString Caso_Nome_do_Mes()
{
    QString caso = QStringLiteral("Case Mes");
    for (int mes = 1; mes <= 12; ++mes)
        caso += QStringLiteral(" When %1 Then %2").arg(mes).arg(vx::sqlText(Nome_do_Mes(mes)));
    return caso + QStringLiteral(" End");
}

} // namespace

QString Nome_do_Mes(int Mes)
{
    // The range is tested before the index: 12 reads element 11, 0 or 13 gives an empty text.
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(kNomesDosMeses[Mes - 1]) : QString();
}

QString Sentenca_Meses_Contabeis(int Ano, const QString &Condicao)
{
    // One arg() call fills all three places, so a "%1" inside Condicao stays as written.
    return QStringLiteral("Select *, %1 as Nome_do_Mes  From CT_Ano_Mes  Where Ano = %2%3  Order By Mes")
        .arg(Caso_Nome_do_Mes(), vx::sqlNumber(Ano), Condicao);
}

QString Sentenca_Meses_Distintos()
{
    return QStringLiteral("Select Distinct Mes, %1 as Nome_do_Mes  From CT_Ano_Mes  Order By Mes").arg(Caso_Nome_do_Mes());
}
