#include "client/tax/Listas_Livros_Fiscais.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/SqlValue.h"

#include <QDate>

namespace {

QString Sentenca_Estados(qint64 ID_Pais)
{
    return QStringLiteral("Select * From PG_Estado Where ID_Pais = ") + vx::sqlNumber(ID_Pais) + QStringLiteral(" Order By Sigla_Estado");
}

} // namespace

void Abrir_Listas_Livro_Fiscal(vx::ClientDataSet &Entradas_Saidas, vx::ClientDataSet &Paises, vx::ClientDataSet &Estados)
{
    Abrir_Tabela(Entradas_Saidas, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select * From PG_Entrada_Saida Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral(" Order By Descricao_Entrada_Saida"));
    Abrir_Tabela(Paises, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    Abrir_Tabela(Estados, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), Sentenca_Estados(0));
}

void Reabrir_Estados_do_Pais(vx::ClientDataSet &Estados, qint64 ID_Pais)
{
    Reabrir_Tabela(Estados, Sentenca_Estados(ID_Pais));
}

bool Ano_da_Data_Disponivel(const QDate &Data)
{
    return !Data.isValid() || Verificar_Ano_Contabil_Disponivel(Data.year());
}
