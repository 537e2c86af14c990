// The title search: a criterion is required ("Todas as Filiais" alone is none), the number and
// parcel are zero-padded and checked as numbers on leaving, the value range is checked, and the
// select it hands back quotes every typed text, ends a final date with the whole day, writes
// amounts with a point and widens the company and the third party with "Todas as Filiais"; run
// by the register, it finds the titles asked for.

#include "client/finance/UfrmProcuraFI_Titulo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1, company 3 of another group. Forjaria has two registrations of
// one CNPJ (7 in company 1, 8 in company 2); Prensa (9) another. Titles: 10 of Forjaria in
// company 1 (issued 31/01/2024 18:00, 150,00), 11 of its branch in company 2, 12 of Prensa in
// Curitiba, 13 of Forjaria in company 3.
const char *const kProcura = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo) VALUES (1), (2);
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1), (3, 'Outra', 2);
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (1058, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (1058, 35, 'SP'), (1058, 41, 'PR');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (1058, 35, 1, 'Santo André'), (1058, 41, 2, 'Curitiba');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', '11222333000181', 'J', 1058, 35, 1),
  (8, 2, 'Forjaria Alfa Ltda', 'Forjaria', '11222333000181', 'J', 1058, 35, 1),
  (9, 1, 'Prensa Beta Ltda', 'Prensa', '44555666000199', 'J', 1058, 41, 2);
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber');
INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo) VALUES (1, 'Ativo'), (3, 'Liquidado'), (4, 'Em Movimento');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Numero_Documento,
  Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (10, 1, 1, 7, '00000012', '01', 12, '2024-01-31 18:00:00', '2024-03-01 00:00:00', 1, 150, 150, 1, 2),
  (11, 2, 1, 8, '00000013', '01', 13, '2024-01-15 00:00:00', '2024-03-01 00:00:00', 1, 90, 90, 2, 2),
  (12, 1, 1, 9, '00000014', '01', 14, '2024-02-01 00:00:00', '2024-03-01 00:00:00', 1, 300, 300, 1, 2),
  (13, 3, 1, 7, '00000015', '01', 15, '2024-01-10 00:00:00', '2024-03-01 00:00:00', 1, 50, 50, 3, 2);
)";

class ProcuraTitulos : public RegistroTeste {
protected:
    ProcuraTitulos() : RegistroTeste(QString::fromUtf8(kProcura))
    {
        session.server.grant({QStringLiteral("FI_Titulo")});
        session.server.allowCompanies({1, 2, 3});
    }

    // The ids of the titles the select finds, as the register would open it.
    QString achados(const QString &sentenca)
    {
        vx::ClientDataSet ds(QStringLiteral("cdsAchados"));
        Abrir_Tabela(ds, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), sentenca + QStringLiteral("  Order By A.ID_Titulo"));
        return coluna(ds, QStringLiteral("ID_Titulo")).join(QLatin1Char(','));
    }

    void terceiro(TfrmProcuraFI_Titulo &w, int id)
    {
        JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        modals.expect("TfrmProcura_Terceiro_Grid", [id](QWidget &t) {
            t.setProperty("ID_Terceiro_Selecionado", id);
            accept(t);
        });
        click(w.btnTerceiro);
        modals.verify();
    }

    Modals modals;
};

} // namespace

TEST_F(ProcuraTitulos, ACriterionIsRequired_NumbersArePaddedAndChecked_TheValueRangeIsChecked)
{
    auto w = abrir<TfrmProcuraFI_Titulo>();
    EXPECT_TRUE(w->checkFiliais->isChecked());
    messages.expect(Information, QStringLiteral("Por Favor informar algum Critério de Seleção !!!"));
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_TRUE(w->Sentenca_SQL_Filtro.isEmpty());

    typeText(w->edtTitulo, QStringLiteral("12"));
    leave(w->edtTitulo);
    EXPECT_EQ(w->edtTitulo->text(), QStringLiteral("00000012"));
    typeText(w->edtParcela, QStringLiteral("1"));
    leave(w->edtParcela);
    EXPECT_EQ(w->edtParcela->text(), QStringLiteral("01"));
    replaceText(w->edtTitulo, QStringLiteral("1a"));
    messages.expect(Information, QStringLiteral("Verifique se tudo que foi digitado no Título é número !!!"));
    leave(w->edtTitulo);
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->edtTitulo);
    w->edtTitulo->clear();

    replaceText(w->calVl_Inicial, QStringLiteral("100"));
    leave(w->calVl_Inicial);
    messages.expect(Information, QStringLiteral("O Valor Inicial não pode ser maior que o Valor Final !!!"));
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->calVl_Inicial);
    EXPECT_TRUE(w->Sentenca_SQL_Filtro.isEmpty());
}

TEST_F(ProcuraTitulos, TheSelectQuotesTextsTakesTheWholeLastDayAndAmountsWithAPoint)
{
    auto w = abrir<TfrmProcuraFI_Titulo>();
    w->checkFiliais->setChecked(false);
    replaceText(w->dteEmissao_Final, QStringLiteral("31012024"));
    leave(w->dteEmissao_Final);
    typeText(w->edtSerie, QStringLiteral("A'B"));
    typeText(w->edtMunicipio, QStringLiteral("50%"));
    replaceText(w->calVl_Inicial, QStringLiteral("100,5"));
    leave(w->calVl_Inicial);
    replaceText(w->calVl_Final, QStringLiteral("1000"));
    leave(w->calVl_Final);
    click(w->btnFiltrar);
    const QString &sql = w->Sentenca_SQL_Filtro;
    EXPECT_TRUE(sql.contains(QLatin1String("A.Data_Emissao <= '20240131 23:59:59'"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("A.Serie_Documento = 'A''B'"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("A.Titulo_Valor >= 100.5"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("M.Nome_Municipio like '%50\\%%' escape '\\'"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("A.ID_Empresa = 1"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("A.ID_Status_Titulo <> 4"))) << sql.toStdString();
    EXPECT_EQ(achados(sql), QString()) << "no series A'B";
}

TEST_F(ProcuraTitulos, FoundByTheRegister_TheWholeLastDay_AndAllBranchesOfTheCnpj)
{
    struct Caso {
        bool filiais;
        const char *emissao_final;
        int terceiro;
        const char *municipio;
        const char *esperados;
    };
    const Caso casos[] = {
        {false, "31012024", 0, "", "10"},     // issued at 18:00 of the last day; 12 the day after
        {true, "", 7, "", "10,11"},           // both registrations, the other group's company left out
        {false, "", 7, "", "10"},             // only the chosen registration in the current company
        {true, "", 0, "curit", "12"},         // part of the municipality's name
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esperados);
        auto w = abrir<TfrmProcuraFI_Titulo>();
        w->checkFiliais->setChecked(c.filiais);
        if (*c.emissao_final) {
            replaceText(w->dteEmissao_Final, QString::fromLatin1(c.emissao_final));
            leave(w->dteEmissao_Final);
        }
        if (c.terceiro > 0)
            terceiro(*w, c.terceiro);
        if (*c.municipio)
            typeText(w->edtMunicipio, QString::fromLatin1(c.municipio));
        click(w->btnFiltrar);
        EXPECT_EQ(achados(w->Sentenca_SQL_Filtro), QString::fromLatin1(c.esperados)) << w->Sentenca_SQL_Filtro.toStdString();
    }
}

TEST_F(ProcuraTitulos, PayablesOnly_TheReceivableSpeciesAreNeitherListedNorFound)
{
    session.server.exec(QStringLiteral("INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (5, 'Duplicatas a Pagar');"
                                       "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 92, 'S');"));
    auto w = abrir<TfrmProcuraFI_Titulo>();
    EXPECT_EQ(coluna(w->cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo")), QStringList{QStringLiteral("5")});
    typeText(w->edtTitulo, QStringLiteral("12"));
    leave(w->edtTitulo);
    click(w->btnFiltrar);
    EXPECT_TRUE(w->Sentenca_SQL_Filtro.contains(QLatin1String("A.ID_Especie_Titulo not in (1, 2, 3)"))) << w->Sentenca_SQL_Filtro.toStdString();
    EXPECT_EQ(achados(w->Sentenca_SQL_Filtro), QString()) << "title 10 is a receivable";
}
