/*
 * Supplies the lookup lists of the tax book filters and the two combos that show them. The lists
 * are opened once, with the states selected for country 0, and the states are selected again when
 * a country is known. The combos only point at the datasets and do not link to each other, so the
 * caller has to reopen the states when the country changes.
 */
#include "client/tax/Listas_Livros_Fiscais.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

#include <QDate>

namespace {

QString Sentenca_Estados(qint64 ID_Pais)
{
    return QStringLiteral("Select * From PG_Estado Where ID_Pais = ") + vx::sqlNumber(ID_Pais) + QStringLiteral(" Order By Sigla_Estado");
}

} // namespace

void Abrir_Listas_Livro_Fiscal(vx::ClientDataSet &Entradas_Saidas, vx::ClientDataSet &Paises, vx::ClientDataSet &Estados)
{
    // The select is built from the company current at this moment, so frmMain must exist and hold
    // the right company before the call.
    Abrir_Tabela(Entradas_Saidas, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select * From PG_Entrada_Saida Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral(" Order By Descricao_Entrada_Saida"));
    Abrir_Paises_e_Estados(Paises, Estados);
}

void Reabrir_Estados_do_Pais(vx::ClientDataSet &Estados, qint64 ID_Pais)
{
    Reabrir_Tabela(Estados, Sentenca_Estados(ID_Pais));
}

bool Ano_da_Data_Disponivel(const QDate &Data)
{
    // The validity test comes first, so an empty date passes without its year being asked for.
    return !Data.isValid() || Verificar_Ano_Contabil_Disponivel(Data.year());
}

void Abrir_Paises_e_Estados(vx::ClientDataSet &Paises, vx::ClientDataSet &Estados)
{
    Abrir_Tabela(Paises, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    Abrir_Tabela(Estados, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), Sentenca_Estados(0));
}

void Montar_Pais_e_Estado(vx::FormBuilder &Linha, vx::ClientDataSet &Paises, vx::ClientDataSet &Estados, vx::DBLookupComboBox *&Pais,
                          vx::DBLookupComboBox *&Estado)
{
    Pais = Linha.field(QStringLiteral("País"), QStringLiteral("RxDBLComboPG_Pais"), new vx::DBLookupComboBox());
    Pais->setListSource(&Paises);
    Pais->setLookupField(QStringLiteral("ID_Pais"));
    Pais->setLookupDisplay(QStringLiteral("Nome_Pais"));
    Estado = Linha.field(QStringLiteral("UF"), QStringLiteral("RxDBLComboPG_Estado"), new vx::DBLookupComboBox());
    Estado->setListSource(&Estados);
    // The UF combo is keyed by Codigo_Estado, while the country combo yields the ID_Pais that
    // Reabrir_Estados_do_Pais expects.
    Estado->setLookupField(QStringLiteral("Codigo_Estado"));
    Estado->setLookupDisplay(QStringLiteral("Sigla_Estado;Nome_Estado"));
}
