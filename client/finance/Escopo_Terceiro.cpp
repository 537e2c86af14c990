#include "client/finance/Escopo_Terceiro.h"

#include "client/finance/Selecao_de_Titulos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"

#include <algorithm>

QString Condicao_Empresas(const QString &Coluna, bool Todas_as_Filiais, bool Todas_as_Empresas)
{
    if (Todas_as_Empresas && !Todas_as_Filiais)
        return QString();
    return Condicao_Empresas_dos_Titulos(Coluna, Todas_as_Filiais, frmMain->Empresa_Atual);
}

QString Condicao_Terceiros(const QString &Coluna, int ID_Terceiro, bool Todas_as_Filiais_do_Terceiro)
{
    const Vetor_Dinamico_Padrao terceiro =
        Select_Generico_Linha_SFI(QStringLiteral("Select CNPJ_CPF, Tipo_de_Pessoa  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro));
    const QString cnpj = terceiro.value(0).trimmed();
    const QString raiz = cnpj.left(8);
    const bool raiz_numerica = raiz.size() == 8 && std::all_of(raiz.begin(), raiz.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    // Every branch of a company shares the CNPJ's first eight digits; a person is only himself.
    if (Todas_as_Filiais_do_Terceiro && terceiro.value(1).trimmed() != QLatin1String("F") && raiz_numerica)
        return Coluna + QStringLiteral(" Like ") + vx::sqlText(raiz + QLatin1Char('%'));
    return Coluna + QStringLiteral(" = ") + vx::sqlText(cnpj);
}
