// The batch search: no criterion (the account alone is none) refused with the window open; a
// lone parcel padded and written back, adding nothing; the select as sent (numbers as numbers,
// the title quoted, date ranges whole days) and what the server finds with it; the account in
// two steps with its texts.

#include "client/finance/UfrmProcura_FI_Bordero.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Batches of company 1: 20 awaiting sending with 00000123/01 and 00000123/02, 21 remitted on
// 05/03/2024 with 00000124/01, 22 cancelled; 23 is company 2's.
const char *const kBorderos = R"(
INSERT INTO FI_Status_Bordero (ID_Status_Bordero, Descr_Status_Bordero) VALUES (1, 'Aguardando Remessa'), (2, 'Remetido'), (3, 'Cancelado');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (5, 'A Pagar');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Carteira'), (2, 'Cobrança Simples');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Carteira', 1), (1, 51, 'Itaú - Cobrança', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, FI_Numero_Titulo, FI_Parcela_Titulo, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo)
  VALUES (30, 1, 1, '00000123', '01', 1, 100, 100), (31, 1, 1, '00000123', '02', 1, 100, 100), (32, 1, 1, '00000124', '01', 1, 100, 100);
INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo, Data_Inclusao, Data_Envio, ID_Movimento_Gerado) VALUES
  (20, 1, 51, 1, 1, '2024-03-04 10:00:00', NULL, NULL), (21, 1, 51, 2, 1, '2024-03-01 10:00:00', '2024-03-05 18:30:00', 70),
  (22, 1, 51, 3, 1, '2024-02-01 10:00:00', '2024-02-02 10:00:00', 60), (23, 2, NULL, 1, 1, '2024-03-04 10:00:00', NULL, NULL);
INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo) VALUES (20, 1, 1, 30), (20, 2, 1, 31), (21, 1, 1, 32);
)";

// Opens the search window and runs the select it produces. The tests check both halves: the text
// left in sSQL_Filtro and the batches the server returns for it.
class Procura_Bordero : public RegistroTeste {
protected:
    Procura_Bordero() : RegistroTeste(QString::fromUtf8(kBorderos)) {}

    std::unique_ptr<TfrmProcura_FI_Bordero> procura()
    {
        session.server.grant({QStringLiteral("FI_Bordero")});
        return abrir<TfrmProcura_FI_Bordero>();
    }

    // Runs a select through the provider of the batches and returns the ids found. The order
    // clause is appended here, so the text passed in must end with its conditions and carry no
    // order of its own; the fixed order makes the lists comparable.
    QStringList encontrados(const QString &sentenca)
    {
        vx::ClientDataSet cds(QStringLiteral("cdsProcura"));
        Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero"), sentenca + QStringLiteral("  Order By A.ID_Bordero"));
        return coluna(cds, QStringLiteral("ID_Bordero"));
    }
};

// The start of each expected select, compared character by character, including the double spaces.
// Its company condition keeps batch 23, of company 2, out of the results.
const QString kBase = QStringLiteral("Select A.*  From FI_Bordero A  Where A.ID_Empresa = 1");

} // namespace

TEST_F(Procura_Bordero, NoCriterion_TheAccountAloneIsNone_TheWindowStaysOpen)
{
    // 0 stands for no account chosen and 51 for a chosen one; both must be refused alike, since
    // the account only narrows other criteria.
    for (const int conta : {0, 51}) {
        SCOPED_TRACE(conta);
        auto w = procura();
        // Set directly on the window, which spares this test the two search windows of the
        // account.
        w->ID_Conta_Selecionada = conta;
        messages.expect(Information, QStringLiteral("Deve informar algum Critério de Seleção!"));
        click(w->btnFiltrar);
        messages.verify();
        // The refusal leaves the window open for another try and leaves no select behind that a
        // caller could run.
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->sSQL_Filtro.isEmpty());
    }
}

TEST_F(Procura_Bordero, ALoneParcelIsPaddedAndWrittenBack_AndFindsEveryBatchOfTheCompany)
{
    auto w = procura();
    // setText() does not leave the field, so the padding seen below has to come from the filter
    // button itself.
    w->edtParcela->setText(QStringLiteral("1"));
    click(w->btnFiltrar);
    EXPECT_EQ(w->edtParcela->text(), QStringLiteral("01"));
    // The parcel counts as a criterion, since no message appears, yet without a title it adds no
    // condition.
    EXPECT_EQ(w->sSQL_Filtro, kBase);
    EXPECT_FALSE(w->isVisible());
    // With the company as the only condition the status plays no part: the cancelled batch 22 is
    // found too.
    EXPECT_EQ(encontrados(w->sSQL_Filtro), (QStringList{"20", "21", "22"}));
}

TEST_F(Procura_Bordero, Select_EachCriterionAsSent_WhatTheServerFinds)
{
    struct Caso {
        const char *nome;
        // Fills in the criteria of the case. The lambdas take auto & and get their window type
        // from this signature.
        std::function<void(TfrmProcura_FI_Bordero &)> preencher;
        // Only what follows kBase. Each condition brings its own leading blanks, so a change in
        // spacing or in the order of the conditions fails the comparison.
        QString condicoes;
        QStringList achados;
    };
    // Parcel 2 becomes '02' and picks title 31, which lies in batch 20. Batch 21 was sent at 18:30
    // on 05/03, inside the day that ends at 23:59:59. From 01/03 on, batches 20 and 21 qualify,
    // while 22 was created in February.
    const Caso casos[] = {
        {"a title and its parcel",
         [](auto &w) {
             // The title is given with its eight digits, the parcel as a bare "2", so only the
             // parcel's padding is at work here.
             w.edtTitulo->setText(QStringLiteral("00000123"));
             w.edtParcela->setText(QStringLiteral("2"));
         },
         QStringLiteral("    and A.ID_Bordero in (Select B.ID_Bordero  From FI_Bordero_Item B, FI_Titulo C  Where C.ID_Titulo = B.ID_Titulo"
                        "    and C.FI_Numero_Titulo = '00000123'    and C.FI_Parcela_Titulo = '02')"),
         {"20"}},
        {"a quote in the title stays inside its literal", [](auto &w) { w.edtTitulo->setText(QStringLiteral("1' or '1")); },
         QStringLiteral("    and A.ID_Bordero in (Select B.ID_Bordero  From FI_Bordero_Item B, FI_Titulo C  Where C.ID_Titulo = B.ID_Titulo"
                        "    and C.FI_Numero_Titulo = '1'' or ''1')"),
         {}},
        {"the generated movement, status and species",
         [](auto &w) {
             // A movement typed as text goes into the select as a number, without quotes, like the
             // two lookup keys.
             w.edtMovimento_Gerado->setText(QStringLiteral("70"));
             w.dblkpStatus->setKeyValue(vx::Value(qint64(2)));
             w.dblkpEspecie->setKeyValue(vx::Value(qint64(1)));
         },
         QStringLiteral("    and A.ID_Movimento_Gerado = 70    and A.ID_Status_Bordero = 2    and A.ID_Especie_Titulo = 1"), {"21"}},
        {"sending on one day, of the chosen account",
         [](auto &w) {
             // Both ends on the same day: the lower bound is the bare date, midnight, and the
             // upper one has the time added, so the range covers one full day and is not empty.
             w.dteEnvio_Inicial->setDate(QDate(2024, 3, 5));
             w.dteEnvio_Final->setDate(QDate(2024, 3, 5));
             w.ID_Conta_Selecionada = 51;
         },
         QStringLiteral("    and A.Data_Envio >= '20240305'    and A.Data_Envio <= '20240305 23:59:59'    and A.ID_Conta = 51"), {"21"}},
        {"created from a day on", [](auto &w) { w.dteInclusao_Inicial->setDate(QDate(2024, 3, 1)); },
         QStringLiteral("    and A.Data_Inclusao >= '20240301'"), {"20", "21"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A window of its own for each case, because criteria left over from the one before would
        // add conditions to the select.
        auto w = procura();
        c.preencher(*w);
        click(w->btnFiltrar);
        EXPECT_EQ(w->sSQL_Filtro, kBase + c.condicoes);
        EXPECT_EQ(encontrados(w->sSQL_Filtro), c.achados);
    }
}

TEST_F(Procura_Bordero, Account_TheBatchAccountSearchThenTheTree_ItsTextsShown_ASearchClosedKeepsIt)
{
    auto w = procura();
    // Both substitutes stay alive to the end of the test, as the button is clicked twice.
    JanelaSubstituta busca(QStringLiteral("TfrmProcuraFI_Conta"));
    JanelaSubstituta arvore(QStringLiteral("TfrmProcura_Conta_Arvore"));
    Modals modals;
    // The first step. The window must ask for accounts whose group allows batches and for the
    // group's details; the handler answers with a select, as a finished search would.
    modals.expect<QDialog>("TfrmProcuraFI_Conta", [](QDialog &d) {
        EXPECT_TRUE(d.property("Grupo_Criacao_Bordero").toBool());
        EXPECT_TRUE(d.property("Buscar_Informacoes_Grupo_de_Conta").toBool());
        d.setProperty("sSQL_Filtro", QStringLiteral("Select 51 as ID_Conta"));
    });
    modals.expect<QDialog>("TfrmProcura_Conta_Arvore", [](QDialog &d) {
        // The second step receives the first one's select unchanged and answers with the account
        // picked from it.
        EXPECT_EQ(d.property("Sentenca_SQL").toString(), QStringLiteral("Select 51 as ID_Conta"));
        d.setProperty("ID_Conta", 51);
    });
    // One click runs both steps, so both handlers are registered beforehand.
    click(w->btnProcura_Conta);
    modals.verify();
    EXPECT_EQ(w->ID_Conta_Selecionada, 51);
    // The tree returned only the id 51; the texts are those of account 51 of company 1 and of its
    // group 2 in the fixture.
    EXPECT_EQ(w->edtConta->text(), QStringLiteral("Itaú - Cobrança"));
    EXPECT_EQ(w->edtGrupo->text(), QStringLiteral("Cobrança Simples"));

    // The search closed without filtering: no tree, the account stays.
    modals.expect<QDialog>("TfrmProcuraFI_Conta", [](QDialog &) {});
    click(w->btnProcura_Conta);
    modals.verify();
    // The earlier choice survives: an abandoned search must not reset the account to 0.
    EXPECT_EQ(w->ID_Conta_Selecionada, 51);
}
