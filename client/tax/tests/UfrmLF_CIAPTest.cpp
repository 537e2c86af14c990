// The CIAP register's windows: the monthly summary's checks and its movement grid, the movements
// with their documents and other credits, the documents' numbering, the invoice search read
// from its numbers and the receipt of the current company.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/tax/UfrmLF_CIAP.h"
#include "client/tax/UfrmLF_CIAP_Movimento.h"
#include "client/tax/UfrmLF_CIAP_Movimento_Item.h"
#include "client/tax/UfrmLF_CIAP_Outros_Creditos.h"
#include "client/tax/UfrmLF_CIAP_Tipo_Movto.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1's summary of November 2026 with the movement of asset "O'Brien 1"; receipt 700 of
// company 1 and 800 of company 2.
const QString kCIAP = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');
INSERT INTO LF_CIAP_Tipo_Movto (ID_CIAP_Tipo_Movto, Descr_CIAP_Tipo_Movto) VALUES ('IM', 'Imobilização'), ('SI', 'Saldo inicial');
INSERT INTO LF_CIAP (ID_Empresa, Ano, Mes, Saldo_Inicial_ICMS, Indice_Participacao_Saidas) VALUES (1, 2026, 11, 43200.00, 0.90764331);
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Data_Movto, Valor_ICMS_Operacao_Propria) VALUES
  (1, 2026, 11, 'O''Brien 1', 'IM', '2026-11-24 00:00:00', 12000.00);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (700, 1), (800, 2);
)");

// Each test gets its own server filled from kCIAP. Two rights are granted, one for the register's
// windows and one for the window of movement types.
class CIAP : public RegistroTeste {
protected:
    CIAP() : RegistroTeste(kCIAP) { session.server.grant({QStringLiteral("LF_CIAP"), QStringLiteral("LF_CIAP_Tipo_Movto")}); }

    // The five fields together are the key of the movement that owns the documents; they are set
    // before the window is shown because its select is built from them.
    std::unique_ptr<TfrmLF_CIAP_Movimento_Item> documentos()
    {
        auto w = std::make_unique<TfrmLF_CIAP_Movimento_Item>(&session.main());
        w->ID_Empresa = 1;
        w->Ano = 2026;
        w->Mes = 11;
        w->Codigo_do_Bem = QStringLiteral("O'Brien 1");
        w->ID_CIAP_Tipo_Movto = QStringLiteral("IM");
        showWindow(w.get());
        return w;
    }

    // Looks the row up by the item number alone, which is enough while a test writes documents for
    // one movement. NULL is returned as the text 'NULL'.
    QString documento(int item, const char *coluna)
    {
        return servidor(QStringLiteral("SELECT COALESCE(CAST(%1 AS TEXT), 'NULL') FROM LF_CIAP_Movto_Item WHERE ID_CIAP_Movto_Item = %2")
                            .arg(QLatin1String(coluna))
                            .arg(item));
    }

    int documentos_salvos() { return servidor(QStringLiteral("SELECT COUNT(*) FROM LF_CIAP_Movto_Item")).toInt(); }

    Modals modals;
};

} // namespace

TEST_F(CIAP, Windows_TheirCaptionsAndTheirSelects)
{
    auto tipos = abrir<TfrmLF_CIAP_Tipo_Movto>();
    EXPECT_EQ(tipos->windowTitle(), "frmLF_CIAP_Tipo_Movto");
    EXPECT_EQ(tipos->cdsLF_CIAP_Tipo_Movto.recordCount(), 2);
    auto resumo = abrir<TfrmLF_CIAP>();
    EXPECT_EQ(resumo->windowTitle(), "CIAP - Controle do Crédito de ICMS do Ativo Permanente");
    ASSERT_EQ(resumo->cdsLF_CIAP.recordCount(), 1);
    EXPECT_EQ(resumo->cdsLF_CIAP_Movto.recordCount(), 1) << "the summary's movements";
    // The index is shown with its eight decimals and a comma, so no digit of 0.90764331 may be
    // lost to a two-decimal display format.
    EXPECT_EQ(resumo->cdsLF_CIAP.fieldByName("Indice_Participacao_Saidas")->displayText(), "0,90764331");
    auto docs = documentos();
    EXPECT_EQ(docs->windowTitle(), "Itens Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente");
    // The asset enters the select as a quoted literal.
    EXPECT_TRUE(docs->cdsLF_CIAP_Movto_Item.commandText().contains("Codigo_do_Bem = 'O''Brien 1'")) << docs->cdsLF_CIAP_Movto_Item.commandText().toStdString();
    TfrmLF_CIAP_Outros_Creditos creditos(&session.main());
    EXPECT_EQ(creditos.windowTitle(), "Outros Créditos CIAP - Controle do Crédito de ICMS do Ativo Permanente");
}

// Each refusal leaves the new row in edit mode, so the next step corrects it in place: first the
// year alone is filled, then the month alone, then both. The test never types a company; the saved
// row has 1, that of the session.
TEST_F(CIAP, Summary_BlankMonthThenBlankYear_AreRefused_ANewRowIsTheCompanys)
{
    auto w = abrir<TfrmLF_CIAP>();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dbedtMes->hasFocus());
    typeText(w.get(), "dbedtAno", "2026");
    messages.expect(Information, "Obrigatório informar o Mês");
    click(w.get(), "btnconfirmar");
    messages.verify();
    replaceText(w.get(), "dbedtAno", "");
    typeText(w.get(), "dbedtMes", "12");
    messages.expect(Information, "Obrigatório informar o Ano");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w.get(), "dbedtAno", "2026");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM LF_CIAP WHERE Ano = 2026 AND Mes = 12"), "1");
}

TEST_F(CIAP, GridsOpenNothingWhileTheirRowIsEdited_ElseTheMovementWindowWithTheMonth)
{
    auto w = abrir<TfrmLF_CIAP>();
    click(w.get(), "btnAlterar");
    w->dbgLF_CIAP_MovtoDblClick(); // a window opened here would fail the test: none is expected
    click(w.get(), "btnCancelar");
    // Registered before the double click, because that call returns only after the modal has
    // closed. The lambda therefore runs inside it and ends with reject, which gives control back
    // to the test.
    modals.expect<TfrmLF_CIAP_Movimento>("TfrmLF_CIAP_Movimento", [](TfrmLF_CIAP_Movimento &m) {
        EXPECT_EQ(m.windowTitle(), "Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente");
        EXPECT_EQ(m.ID_Empresa, 1);
        EXPECT_EQ(m.Ano, 2026);
        EXPECT_EQ(m.Mes, 11);
        ASSERT_EQ(m.cdsLF_CIAP_Movto.recordCount(), 1);
        EXPECT_EQ(m.cdsLF_CIAP_Movto.fieldByName("Codigo_do_Bem")->asString(), "O'Brien 1");
        EXPECT_TRUE(m.cdsLF_CIAP_Movto_Item.commandText().contains("A.Codigo_do_Bem = 'O''Brien 1'"));
        EXPECT_TRUE(m.cdsLF_CIAP_Outros_Creditos.commandText().contains("ID_CIAP_Tipo_Movto = 'IM'"));
        EXPECT_FALSE(m.dbdeData_Movto->isEnabled());
        // The date field follows the edit mode: locked while browsing, open after btnAlterar. In
        // that mode both child grids must ignore a double click, and as no further modal is
        // expected an opened window would fail the test.
        click(&m, "btnAlterar");
        EXPECT_TRUE(m.dbdeData_Movto->isEnabled());
        m.dbgLF_CIAP_Movto_ItemDblClick(); // editing: nothing opens
        m.dbgLF_CIAP_Outros_CreditosDblClick();
        click(&m, "btnCancelar");
        m.reject();
    });
    w->dbgLF_CIAP_MovtoDblClick();
    modals.verify();
}

TEST_F(CIAP, Documents_NumberedFromOneShownWithTwoDigits_TheReceiptOfTheCurrentCompanyOnly)
{
    auto w = documentos();
    messages.expect(Information, "O registro precisa estar em modo de edição!");
    click(w->btnProcura_Nota_Fiscal);
    messages.verify();
    EXPECT_FALSE(w->dbedtID_Recebimento->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dbedtID_Recebimento->isEnabled());
    // The number itself is the integer 1; the two digits "01" are only how the edit shows it.
    EXPECT_EQ(w->Item, 1);
    EXPECT_EQ(w->edtItem->text(), "01");
    struct Caso {
        const char *recebimento;
        bool salvo;
    };
    // Another company's receipt and a number that names none are refused; 0 is no receipt.
    for (const Caso &c : {Caso{"800", false}, Caso{"999", false}, Caso{"0", true}}) {
        SCOPED_TRACE(c.recebimento);
        replaceText(w.get(), "dbedtID_Recebimento", c.recebimento);
        if (!c.salvo)
            messages.expect(Information, "Aviso de Recebimento não pertencente a empresa atual!");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(documentos_salvos(), c.salvo ? 1 : 0);
        EXPECT_EQ(w->Editando(), !c.salvo);
    }
    EXPECT_FALSE(w->dbedtID_Recebimento->isEnabled()) << "locked again after the save";
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->edtItem->text(), "02");
    typeText(w.get(), "dbedtID_Recebimento", "700");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(documento(2, "ID_Recebimento"), "700");
    EXPECT_EQ(documento(2, "Codigo_do_Bem"), "O'Brien 1");
}

TEST_F(CIAP, InvoiceSearch_TheChoiceReadFromItsNumbers_NotFromTheKey)
{
    // Registers a window under the name of the invoice search. It has to live as long as the test,
    // since every click on the search button opens it.
    JanelaSubstituta notas(QStringLiteral("TfrmFA_Procura_Nota_Fiscal"));
    auto w = documentos();
    click(w.get(), "btnIncluir");
    struct Caso {
        int numero, serie;
        const char *chave;
    };
    // The first key is six digits of number and six of series: 123 and 4 give 000123 and 000004.
    // For 1234567 the number takes seven places, so cutting the key after six would yield 123456;
    // only the separate number and series properties give the right invoice.
    for (const Caso &c : {Caso{123, 4, "000123000004"}, Caso{1234567, 4, "1234567000004"}}) {
        SCOPED_TRACE(c.numero);
        modals.expect("TfrmFA_Procura_Nota_Fiscal", [c](QWidget &n) {
            EXPECT_TRUE(n.property("Procura_Com_TreeView").toBool());
            EXPECT_TRUE(n.property("Seleciona_Capa").toBool());
            EXPECT_TRUE(n.property("Exibir_Procura_Cliente").toBool()) << "its customer search shown";
            n.setProperty("Item_Selecionado", true);
            n.setProperty("Identificador", QString::fromLatin1(c.chave));
            n.setProperty("ID_Serie_Selecionada", c.serie);
            n.setProperty("ID_Nota_Fiscal_Selecionada", c.numero);
            n.setProperty("ID_Nota_Fiscal_Item_Selecionado", 0);
            accept(n);
        });
        click(w->btnProcura_Nota_Fiscal);
        modals.verify();
        EXPECT_EQ(w->cdsLF_CIAP_Movto_Item.fieldByName("ID_Nota_Fiscal")->asInteger(), c.numero);
        EXPECT_EQ(w->cdsLF_CIAP_Movto_Item.fieldByName("ID_Serie")->asInteger(), c.serie);
    }
    // Nothing chosen: the invoice stays empty.
    modals.expect("TfrmFA_Procura_Nota_Fiscal", [](QWidget &n) { n.close(); });
    // The dataset still holds 1234567 from the last case, so closing the search without a choice
    // has to clear the invoice, not merely leave it alone.
    click(w->btnProcura_Nota_Fiscal);
    modals.verify();
    EXPECT_TRUE(w->cdsLF_CIAP_Movto_Item.fieldByName("ID_Nota_Fiscal")->isNull());
}

// Only the parcel and the index are typed. The asset and the movement type of the saved row must
// come from the window's own key fields, the quote in the asset included.
TEST_F(CIAP, OtherCredits_ANewRowGetsTheMovementsKey)
{
    TfrmLF_CIAP_Outros_Creditos w(&session.main());
    w.ID_Empresa = 1;
    w.Ano = 2026;
    w.Mes = 11;
    w.Codigo_do_Bem = QStringLiteral("O'Brien 1");
    w.ID_CIAP_Tipo_Movto = QStringLiteral("IM");
    showWindow(&w);
    click(&w, "btnIncluir");
    typeText(&w, "dbedtNumero_Parcela_do_ICMS", "3");
    typeText(&w, "dbcalcIndice_Participacao_Saidas", "0,12345678");
    click(&w, "btnconfirmar");
    EXPECT_TRUE(w.Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT Codigo_do_Bem || '|' || ID_CIAP_Tipo_Movto || '|' || Numero_Parcela_do_ICMS FROM LF_CIAP_Outros_Creditos"),
              "O'Brien 1|IM|3");
}
