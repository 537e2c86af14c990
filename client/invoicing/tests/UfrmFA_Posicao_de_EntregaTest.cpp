// The delivery position: the filter's refusals and criteria, the representative rule, the list
// of one customer with its totals and situations, the e-mail body and the summary print.

#include "client/invoicing/UfrmFA_Posicao_de_Entrega.h"
#include "client/invoicing/UfrmFA_Posicao_de_Entrega_Detalhe.h"
#include "client/invoicing/UfrmFA_Procura_Posicao_de_Entrega.h"
#include "client/invoicing/UrptFA_Posicao_de_Entrega.h"
#include "client/shell/UfrmMain.h"
#include "client/production/tests/Previa_Relatorio.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SchemaDatabases.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Customer 3002 (with address) has orders 900 (representative 5) and 901 (representative 6);
// customer 3003 has order 902 without address. Order 900: item 1 on 10/01 with two positions in
// separation order 12 (1,5 and 2,0) and a confirmed reservation, item 2 in production order 45
// closing; order 901: item 1 on production order 46 at "Corte Externo", item 2 with a situation;
// 900/01 also asks one length and goes to Beta; order 903 not approved, order 900 item 3 cancelled, order 901 item 3's delivery not open.
const QString kPosicaoEntregaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, EMail) VALUES
  (3002, 1, 'Aço <A&B>', 'Aço A e B Ltda', '11222333000181', 'compras@acoab.com.br'), (3003, 1, 'Beta', 'Beta Ltda', '44555666000199', NULL);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (5, 1, 'Rep Cinco'), (6, 1, 'Rep Seis');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 3);
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, ID_Tipo_Produto) VALUES (1, 'BOBINA', 1);
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso) VALUES (1, 1, 'Corte Externo', 'Corte Externo'),
  (2, 1, 'Slitter', 'Slitter');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Representante, Pedido_Compra_Cliente,
  ID_Terceiro_Entrega) VALUES
  (900, 1, 3002, 9, 5, 'PC-77', 3003), (901, 1, 3002, 9, 6, NULL, NULL), (902, 1, 3003, 9, 5, NULL, NULL), (903, 1, 3002, 1, 5, NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Status_Pedido_Item, Descricao_Material_PV,
  Valor_Unitario_Item_PV, Qtde_Pecas_Item_PV, Codigo_Material_no_Cliente) VALUES
  (900, 1, 1, 1, 1, 'Aço <A&B>', 10, 4, 'MC-1'), (900, 2, 1, 1, 1, 'CHAPA', 20, NULL, NULL), (900, 3, 1, 1, 2, 'CHAPA', 20, NULL, NULL),
  (901, 1, 1, 1, 1, 'TIRA', NULL, NULL, NULL), (901, 2, 1, 1, 1, 'TUBO', 5, NULL, NULL), (901, 3, 1, 1, 1, 'TUBO', 5, NULL, NULL),
  (902, 1, 1, 1, 1, 'SARRAFO', 1, NULL, NULL), (903, 1, 1, 1, 1, 'BARRA', 1, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega) VALUES
  (900, 1, '2026-01-10 00:00:00', 5, 1, 1, NULL), (900, 2, '2026-01-12 00:00:00', 3, NULL, 1, NULL),
  (900, 3, '2026-01-12 00:00:00', 3, NULL, 1, NULL), (901, 1, '2026-01-11 00:00:00', 2, 0, 1, NULL),
  (901, 2, '2026-01-13 00:00:00', 1, 0, 1, 'Aguardando aço'), (901, 3, '2026-01-13 00:00:00', 1, 0, 2, NULL),
  (902, 1, '2026-01-10 00:00:00', 7, 0, 1, NULL), (903, 1, '2026-01-10 00:00:00', 7, 0, 1, NULL);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 900, 1, '2026-01-10 00:00:00', 'A', 1, 1, 7, 1.25, 'S', 'S'), (1, 901, 2, '2026-01-13 00:00:00', 'A', 2, 1, 7, 1, 'S', 'N');
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
  Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr) VALUES (900, 1, '2026-01-10 00:00:00', 1, 2000, 2, 0, 'MC-2000');
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES (12, 1, 900, 2);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, Quantidade_Solicitada, Qtde_Pecas_Separada, ID_Status_OS_Item) VALUES
  (12, 1, 1, 900, 1, '2026-01-10 00:00:00', 'A', 10, 1.5, 1, 1), (12, 2, 1, 900, 1, '2026-01-10 00:00:00', 'A', 11, 2, 1, 1);
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa) VALUES (45, 1), (46, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Recurso, ID_Status_Processo, Data_Finalizacao_Processo)
  VALUES (45, 1, 2, 2, '2026-01-05 10:00:00'), (46, 1, 1, 1, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino) VALUES
  (1, 1, 45, 1, 'B', 1, 900, 2, '2026-01-12 00:00:00', 0.5), (2, 1, 46, 1, 'B', 2, 901, 1, '2026-01-11 00:00:00', 0.75);
)");

// Drives the delivery-position window against a seeded session and compares what its lists, e-mail
// and reports show with the quantities in kPosicaoEntregaFixture. Expected figures are worked out
// from those rows, so changing a quantity, date or status there moves results in several tests at
// once. One helper opens the window for a fixed customer and the other goes through the search
// dialog, which is the path on which the representative rules apply. Rights and representative
// settings belong to the session and have to be in place before the step that reads them.
class PosicaoEntrega : public RegistroTeste {
protected:
    // Grants the window by name with an empty list of behaviour numbers. The tests count on that
    // emptiness: 12, 38 and 44 are absent until a test adds one, which is why the print button is
    // hidden and the reservations open read-only.
    PosicaoEntrega() : RegistroTeste(kPosicaoEntregaFixture) { session.server.grant({"FA_Posicao_de_Entrega"}, {}); }

    // The window opened for customer 3002, as the receivables position opens it.
    std::unique_ptr<TfrmFA_Posicao_de_Entrega> abrirCliente()
    {
        // The customer has to be set before the window is shown, because opening it is what loads
        // the list. With a customer given no search dialog is expected here, so no Modals object
        // is prepared, unlike in abrirFiltrando.
        auto w = std::make_unique<TfrmFA_Posicao_de_Entrega>(&session.main());
        w->setProperty("ID_Cliente_Pre_Selecionado", 3002);
        showWindow(w.get());
        return w;
    }

    // The window opened from the menu, the dialog answered by the given steps.
    std::unique_ptr<TfrmFA_Posicao_de_Entrega> abrirFiltrando(std::function<void(TfrmFA_Procura_Posicao_de_Entrega &)> passos)
    {
        // The dialog comes up while the window is still opening, so its steps are registered first
        // and run inside the abrir call. The verify afterwards makes the test fail if the dialog
        // did not appear.
        Modals modals;
        modals.expect<TfrmFA_Procura_Posicao_de_Entrega>("TfrmFA_Procura_Posicao_de_Entrega", passos);
        auto w = abrir<TfrmFA_Posicao_de_Entrega>();
        modals.verify();
        return w;
    }
};

} // namespace

TEST_F(PosicaoEntrega, Filter_RefusesWithoutCriterionOrRepresentativeRight_ThenListsReadyOrPendingOnly)
{
    // Filled inside the dialog's steps and read after them, since the dialog is reachable only
    // through the reference handed to those steps.
    bool ficou = false;
    auto w = abrirFiltrando([&](TfrmFA_Procura_Posicao_de_Entrega &f) {
        // With nothing filled in, the missing criterion is what gets reported, and the focus moves
        // to the customer button. The message is announced before the click because it is shown
        // during it.
        messages.expect(Information, "Deve informar algum Critério de Seleção!");
        click(&f, "btnFiltrar");
        EXPECT_EQ(f.focusWidget(), f.btnCliente);
        // An order number satisfies the first check, so the second one now answers: this user has
        // no representative set and no behaviour 12, and gave no customer. Both refusals are
        // exercised in the same open dialog.
        f.rxcalcID_Pedido_Venda->setText("900");
        messages.expect(Information, "Filtro não disponível para o usuário atual!");
        click(&f, "btnFiltrar");
        // The statement the dialog hands back must still be empty at this point; a refused filter
        // may not leave a select behind for the window to run.
        ficou = f.Sentenca_SQL_de_Retorno.isEmpty();
        click(&f, "btnCancelar");
    });
    EXPECT_TRUE(ficou) << "the dialog stays open after the refusal";
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.recordCount(), 0) << "closed without filtering: an empty list";

    // Behaviour 12 lifts the second refusal for a user who has no representative restriction. The
    // window opened above is reused, so this also shows that a cancelled first search does not
    // prevent later ones.
    session.server.grant({}, {12});
    Modals modals;
    // The two dialogs are answered in the order they are registered: the first click on the
    // window's btnFiltrar gets the ready lines, the second the pending ones.
    modals.expect<TfrmFA_Procura_Posicao_de_Entrega>("TfrmFA_Procura_Posicao_de_Entrega", [](TfrmFA_Procura_Posicao_de_Entrega &f) {
        f.rbSomente_Prontos->setChecked(true);
        click(&f, "btnFiltrar");
    });
    modals.expect<TfrmFA_Procura_Posicao_de_Entrega>("TfrmFA_Procura_Posicao_de_Entrega", [](TfrmFA_Procura_Posicao_de_Entrega &f) {
        f.rbSomente_Pendentes->setChecked(true);
        click(&f, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    // Ready means a confirmed reservation. 900/01 has 1,25 reserved with Reserva_Confirm 'S',
    // while 901/02 also has a reservation but with 'N', so it counts as pending below.
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega, "PV_Numero_Item"), QStringList({"900/01"}));
    EXPECT_FALSE(w->btnEnvio_Email->isVisibleTo(w.get())) << "no customer in the filter";
    click(w.get(), "btnFiltrar");
    // Lines are grouped by customer and then run by delivery date: 11, 12 and 13 January for
    // customer 3002, followed by 902/01 of Beta although its date, 10 January, is the earliest.
    // Left out are 903/01 (order status 1), 900/03 (item status 2) and 901/03 (delivery status 2).
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega, "PV_Numero_Item"), QStringList({"901/01", "900/02", "901/02", "902/01"}))
        << "orders not approved, cancelled items and closed deliveries never appear";
    modals.verify();
}

TEST_F(PosicaoEntrega, RepresentativeUser_SeesOnlyHisRepresentativesOrders_WhateverTheCustomer)
{
    // Set before the window opens, because the dialog already shows the representative's name and
    // locks the button when its steps start. No behaviour 12 is granted: a user tied to a
    // representative may filter without it.
    session.main().ID_Representante_Atual = 5;
    auto w = abrirFiltrando([](TfrmFA_Procura_Posicao_de_Entrega &f) {
        EXPECT_EQ(f.edtRepresentante->text(), "Rep Cinco");
        EXPECT_FALSE(f.btnRepresentante->isEnabled());
        f.ID_Terceiro = 3002;
        // The spaces around the text are trimmed and the rest is matched anywhere in the purchase
        // order regardless of case, so " pc-7 " finds "PC-77". Order 901 drops out on two counts,
        // having representative 6 and no purchase order.
        f.editPedido_Compra_Cliente->setText(" pc-7 ");
        click(&f, "btnFiltrar");
        // Read after the click but still inside the steps, where the dialog can be reached. The
        // text goes into the statement in the case it was typed.
        EXPECT_TRUE(f.Sentenca_SQL_de_Retorno.contains("D.Pedido_Compra_Cliente Like '%pc-7%'"));
    });
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega, "PV_Numero_Item"), QStringList({"900/01", "900/02"}));
    // The e-mail is addressed to one customer, so the button appears once the filter names one;
    // the first test checks the opposite with a filter by readiness alone.
    EXPECT_TRUE(w->btnEnvio_Email->isVisibleTo(w.get()));
}

TEST_F(PosicaoEntrega, OpenedForACustomer_ListsHisOpenDeliveries_WithSituationsAndTotals)
{
    auto w = abrirCliente();
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega;
    // For a single customer the delivery date decides the order, which is why the items of orders
    // 900 and 901 alternate. Later checks compare columns position by position in this same order.
    EXPECT_EQ(coluna(ds, "PV_Numero_Item"), QStringList({"900/01", "901/01", "900/02", "901/02"}));
    // The text comes from the work found for the delivery. 900/01 is in separation order 12;
    // 901/01 is in production order 46, with "Corte Externo" shortened to "C.E."; 900/02 is in
    // order 45, whose process has a finishing date, hence "Em Fechamento". 901/02 has neither kind
    // of order and shows the situation stored on the delivery itself.
    EXPECT_EQ(coluna(ds, "Situacao_e_Recurso"), QStringList({"OS: 12", "OP: 46 - C.E.", "OP: 45 - Em Fechamento", "Aguardando aço"}));
    // The unconfirmed reservation of 901/02 adds nothing here, so its 1 reserved still gives "0".
    EXPECT_EQ(coluna(ds, "Quantidade_Pronta"), QStringList({"1,25", "0", "0", "0"}));
    EXPECT_EQ(coluna(ds, "Qtde_Pecas_Item_PV"), QStringList({"2", "0", "0", "0"})) << "4 pieces less 2 separated";
    EXPECT_TRUE(w->btnEnvio_Email->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnImprimir->isVisibleTo(w.get())) << "print needs behaviour 44";
    // Pending is ordered less delivered, summed over the lines: (5 - 1) + 2 + 3 + 1 = 10. The
    // delivered quantity of 900/02 is null in the data and counts as zero; otherwise its 3 would
    // be lost from the sum.
    EXPECT_EQ(w->edtTotal_Pendente->text(), "10,000");
    EXPECT_EQ(w->edtTotal_Pronto->text(), "1,250");
    EXPECT_EQ(w->edtPecas_Pendentes->text(), "2,000");
    EXPECT_EQ(w->edtTotal_Em_Processo->text(), "4,750") << "3,5 separated + 0,5 closing + 0,75 in process";
    // The list must be left on its first row once the totals are shown, since the detail buttons
    // act on the current row.
    EXPECT_EQ(ds.recNo(), 1);

    // With the data set closed there is no current row, so the button answers with the message
    // instead of opening an order.
    messages.expect(Information, "Selecione um item para visualizar o PV/Item!");
    ds.close();
    click(w.get(), "btnPedido_Venda");
}

TEST_F(PosicaoEntrega, EMail_BodyOfEveryLineWithPositionsAndTotal_SentOnlyWhenAccepted)
{
    auto w = abrirCliente();
    // No reply has been set for the mail command yet, and the test server's normal answer counts
    // as accepted. The rejected case is set up further down.
    messages.expect(Information, "Envio concluído com sucesso!");
    click(w.get(), "btnEnvio_Email");
    const QStringList enviados = session.server.commandTexts("email_sender_externo");
    ASSERT_EQ(enviados.size(), 1);
    QDomDocument xml;
    // Parsing the command undoes the XML escaping, so the HTML body can be compared below as the
    // plain text it was before being placed in the element.
    ASSERT_TRUE(xml.setContent(enviados[0]));
    const QDomElement raiz = xml.documentElement();
    EXPECT_EQ(raiz.firstChildElement("to_adress").text(), "compras@acoab.com.br");
    EXPECT_EQ(raiz.firstChildElement("assunto").text(), "Posição de Entrega de Pedidos");
    EXPECT_EQ(raiz.firstChildElement("formato_html").text(), "S");

    // The body is compared character by character. The double spaces inside some tags, the
    // carriage returns and the places where this table opening is repeated are therefore part of
    // the expectation and must not be tidied.
    const QString T = "<table class=\"conteudobase\" border=1 width=800> ";
    // Builds one delivery row. The three cells for purchase order, material code and unit price
    // arrive ready-made, because a filled one carries its own alignment and width while an empty
    // one is the bare cell in vazio.
    const auto linha = [&](const QString &pv, const QString &data, const QString &material, const QString &pend, const QString &pecas,
                              const QString &opcionais, const QString &situacao) {
        return "<tr>\r<td align=\"center\" width=60>" + pv + "</td><td align=\"center\" width=60>" + data
               + "</td><td align=\"left\"   width=350>" + material + "</td><td align=\"right\"  width=30>" + pend
               + "</td><td align=\"left\"   width=30>" + pecas + "</td>" + opcionais + "<td align=\"center\" width=40>" + situacao
               + "</td></tr>\r";
    };
    // Builds the block for one lot. The lot number is the series followed by the number padded to
    // six digits, such as A000010, and the quantity is right-aligned in ten characters, so "1,500"
    // is preceded by five spaces.
    const auto posicao = [&](const QString &lote, const QString &qtde, const QString &onde) {
        return "<tr>" + T + "<tr>\r<td align=\"left\" bgcolor=Silver>Lote: " + lote + "</td><td align=\"left\" bgcolor=Silver>Qtde.: " + qtde
               + "</td><td align=\"left\" bgcolor=Silver>Posição: " + onde + "</td></tr> \r</table>" + T;
    };
    const QString separacao = "Ordem de Separação: 12";
    const QString vazio = "<td>&nbsp;</td>";
    // Company, customer and material names appear in their HTML-escaped form, so 'Aço <A&B>' must
    // not be read as a tag. Rows follow the list's order, each with its lot blocks directly
    // beneath; 901/02 has no lot and therefore no block.
    const QString esperado =
        "<html><head><STYLE type=text/css><!--.conteudobase {font:10px Verdana,Arial,Helvetica,sans-serif; color: #333333; "
        "text-decoration: none}.conteudobco {font:9px Verdana,Arial,Helvetica,sans-serif; color: #FFFFFF}}--></STYLE></head><body>"
        "<br/><b><center>" + session.main().Nome_Empresa_Atual.toHtmlEscaped() + "</center></b>"
        "<br/><b><center>Posição de Entrega de Pedido(s) para: Aço &lt;A&amp;B&gt;</center></b><br/><br/>" + T
        + "<tr>\r<td align=\"center\" width=60><b>Pedido / Item</b></td><td align=\"center\" width=60><b>Entrega</b></td>"
          "<td align=\"center\" width=350><b>Material</b></td><td align=\"center\" width=30><b>Qtd. Pend.</b></td>"
          "<td align=\"center\" width=30><b>Qtd. Pçs</b></td><td align=\"center\" width=30><b>Ped. Clie.</b></td>"
          "<td align=\"center\" width=60><b>Cód. Mat. Clie.</b></td><td align=\"center\" width=60><b>Pr. Unit.</b></td>"
          "<td align=\"center\" width=40><b>Situação</b></td></tr>\r"
        + linha("900/01", "10/01/2026", "Aço &lt;A&amp;B&gt;", "4,000", "2",
                "<td align=\"left\" width=30>PC-77</td><td align=\"left\" width=60>MC-1</td><td align=\"right\" width=60>10,00000</td>",
                "OS: 12")
        + "<td colspan=9 width=800>" + posicao("A000010", "     1,500", separacao) + posicao("A000011", "     2,000", separacao)
        + linha("901/01", "11/01/2026", "TIRA", "2,000", "0", vazio + vazio + vazio, "OP: 46 - C.E.")
        + "<td colspan=9 width=800>" + posicao("B000002", "     0,750", "Ordem de Produção: 46 - Aguard. Execução")
        + linha("900/02", "12/01/2026", "CHAPA", "3,000", "0", "<td align=\"left\" width=30>PC-77</td>" + vazio
                + "<td align=\"right\" width=60>20,00000</td>", "OP: 45 - Em Fechamento")
        + "<td colspan=9 width=800>" + posicao("B000001", "     0,500", "Ordem de Produção: 45 - Aguard. Execução")
        + linha("901/02", "13/01/2026", "TUBO", "1,000", "0", vazio + vazio + "<td align=\"right\" width=60>5,00000</td>", "Aguardando aço")
        + "<tr>\r<td>&nbsp;</td><td>&nbsp;</td><td align=\"center\"><b>Total</b></td><td align=\"right\"><b>5,750</b></td>"
          "<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>\r</body></html>";
    // The total is not the sum of the pending column, which would be 10. A line with lots
    // contributes the quantity of those lots, and a line without them contributes what is pending:
    // 3,5 + 0,75 + 0,5 + 1 = 5,750.
    EXPECT_EQ(raiz.firstChildElement("body_text").text(), esperado) << "3,5 + 0,75 + 0,5 of positions + 1 pending without";

    // A reply holding mensagem_rejeicao means the mail was refused. The window must show that text
    // as a warning instead of the success message, although the command itself did reach the
    // server and is counted at the end.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("email_sender_externo"),
                         QStringLiteral("<email_sender_externo><mensagem_rejeicao>Servidor de e-mail indisponível.</mensagem_rejeicao>"
                                        "</email_sender_externo>"));
    messages.expect(Warning, "Servidor de e-mail indisponível.");
    click(w.get(), "btnEnvio_Email");

    // The same window is now filtered for customer 3003, whose EMail is null in the data.
    w->cdsVD_Pedido_Item_Entrega.close();
    Modals modals;
    modals.expect<TfrmFA_Procura_Posicao_de_Entrega>("TfrmFA_Procura_Posicao_de_Entrega", [](TfrmFA_Procura_Posicao_de_Entrega &f) {
        f.ID_Terceiro = 3003;
        click(&f, "btnFiltrar");
    });
    // Here the user has no representative, so behaviour 12 is needed for the dialog to accept the
    // filter. It must be granted before the click that opens the dialog.
    session.server.grant({}, {12});
    click(w.get(), "btnFiltrar");
    messages.expect(Information, "Impossível realizar esta operação! Cliente não possui e-mail cadastrado!");
    click(w.get(), "btnEnvio_Email");
    // The two commands are the accepted one and the rejected one; the missing address is noticed
    // before a third is sent.
    EXPECT_EQ(session.server.commandTexts("email_sender_externo").size(), 2) << "nothing sent without address";
}

TEST_F(PosicaoEntrega, SummaryPrint_GroupsByCustomerInTheListsOrder_WithItsSums)
{
    // Needed to filter across customers: without behaviour 12 the dialog refuses this user, as the
    // first test shows.
    session.server.grant({}, {12});
    auto w = abrirFiltrando([](TfrmFA_Procura_Posicao_de_Entrega &f) {
        f.rbSomente_Pendentes->setChecked(true);
        click(&f, "btnFiltrar");
    });
    // By material: CHAPA of 3002, SARRAFO of Beta, then TIRA and TUBO of 3002 again.
    w->cdsVD_Pedido_Item_Entrega.setIndexFieldNames("Descricao_Material_PV");
    TrptFA_Posicao_de_Entrega relatorio;
    // The report reads the window's rows through a cloned cursor, so the sort order has to be set
    // on the list before this line. The header is then filled in, and the pages are built last.
    relatorio.cdsVD_Pedido.cloneCursor(w->cdsVD_Pedido_Item_Entrega);
    relatorio.Montar_Cabecalho_Report();
    // The pages come as a model that can be asked for the printed texts by control name, so no
    // printer or image comparison is involved.
    const vx::report::PageModel paginas = relatorio.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &pagina = paginas.pages()[0];
    // A group ends whenever the customer changes from one row to the next. Sorted by material,
    // customer 3002 is interrupted by Beta and so gets two separate groups, each with its own
    // sums.
    EXPECT_EQ(pagina.texts("qrdbNome_Fantasia"), QStringList({"Aço <A&B>", "Beta", "Aço <A&B>"}));
    EXPECT_EQ(pagina.texts("qrdbPV_Numero_Item"), QStringList({"900/02", "902/01", "901/01", "901/02"}));
    // 902/01 has no separation order, no production order and no stored situation, so its text is
    // empty.
    EXPECT_EQ(pagina.texts("qrdbSituacao_e_Recurso"), QStringList({"OP: 45 - Em Fechamento", "", "OP: 46 - C.E.", "Aguardando aço"}));
    // The groups add up the pending quantities: 3 for CHAPA, 7 for SARRAFO, and 2 + 1 for TIRA and
    // TUBO.
    EXPECT_EQ(pagina.texts("qrsQuantidade_Grupo"), QStringList({"3,000", "7,000", "3,000"}));
    EXPECT_EQ(pagina.texts("qrsValor_Grupo"), QStringList({"60,00", "7,00", "5,00"})) << "3 x 20; 7 x 1; 2 x no price + 1 x 5";
    // The report totals are the sums of the groups: 3 + 7 + 3 = 13 here, and 60 + 7 + 5 = 72 for
    // the value.
    EXPECT_EQ(pagina.text("qrsQuantidade_Total"), "13,000");
    EXPECT_EQ(pagina.text("qrsValor_Total"), "72,00");
    EXPECT_EQ(pagina.text("lbNome_Empresa"), session.main().Nome_Empresa_Atual);
}

TEST_F(PosicaoEntrega, DetailedPrint_LengthsOnlyForLinesWithThem_ALineOverTheFirstPositionAfterThem)
{
    auto w = abrirCliente();
    // The report is created directly because the window's print button stays hidden without
    // behaviour 44. The order of calls is the same as for the summary.
    TrptFA_Posicao_de_Entrega_Detalhado relatorio;
    relatorio.cdsVD_Pedido.cloneCursor(w->cdsVD_Pedido_Item_Entrega);
    relatorio.Montar_Cabecalho_Report();
    const vx::report::PageModel paginas = relatorio.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &pagina = paginas.pages()[0];
    EXPECT_EQ(pagina.text("qrlTitulo"), "Posição Detalhada de Pedidos de Venda por Cliente");
    EXPECT_EQ(pagina.texts("qrdbCod_Mat_Clien_Ped_Item_Compr"), QStringList({"MC-2000"})) << "only 900/01 has lengths";
    // Lots follow the order of the delivery lines, not of their own numbers: two for 900/01, then
    // B000002 for 901/01 and B000001 for 900/02. 901/02 has none.
    EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000010", "A000011", "B000002", "B000001"}));
    // The line separates the lengths from the lots below them. Lines without lengths have nothing
    // to separate, and a second lot such as A000011 does not repeat it.
    EXPECT_EQ(pagina.find("qrlLinha_Posicao").size(), 1u) << "over A000010 only";
    EXPECT_EQ(pagina.texts("qrlInclusao").size(), 4u) << "no position has a date for delivery";
    EXPECT_TRUE(pagina.texts("qrlPecas").isEmpty()) << "no pieces known";
}

TEST_F(PosicaoEntrega, TheListsSelect_GivesTheSameRowsOnEachBackend)
{
    // The select before the dialog adds criteria. Running it as it stands shows that order, item
    // and delivery statuses are already limited here, since 903/01, 900/03 and 901/03 are missing
    // from the rows below.
    const QString sql = TfrmFA_Procura_Posicao_de_Entrega::Retornar_Sentenca_SQL_Inicial();
    onEachBackend([&](vx::server::ServerCore &core) {
        // The callback gets a server core of its own for each backend, so the data has to be
        // loaded again here; the rows loaded for the session do not serve.
        core.database().script(kPosicaoEntregaFixture);
        // A row is its fields joined by bars, with quantities at three decimals so that the
        // backends can be compared as text. The closing order (45) and the order with its resource
        // (46 - C.E.) are separate fields, from which the list's situation text can be told apart.
        EXPECT_EQ(Linhas_do_Select(core, sql,
                                   {"PV_Numero_Item", "Qtde_Pendente_Entrega", "Quantidade_Pronta", "Qtde_Pecas_Item_PV",
                                    "Quantidade_em_Processo", "ID_Ordem_Separacao", "ID_Ordem_Producao_Em_Fechamento",
                                    "ID_Ordem_Producao_e_Recurso", "Nome_Razao_Representante"}),
                  QStringList({"900/01|4,000|1,250|2|3,500|12|0||Rep Cinco", "900/02|3,000|0,000|0|0,500|0|45||Rep Cinco",
                               "901/01|2,000|0,000|0|0,750|0|0|46 - C.E.|Rep Seis", "901/02|1,000|0,000|0|0,000|0|0||Rep Seis",
                               "902/01|7,000|0,000|0|0,000|0|0||Rep Cinco"}));
    });
}

TEST_F(PosicaoEntrega, TheDeliverysWindows_OpenOnTheCurrentRow)
{
    auto w = abrirCliente();
    Modals modals;
    // The dialog is shown inside its steps before cdsDetalhe is read. The two lots belong to
    // 900/01, the row on which the list opens.
    modals.expect<TfrmFA_Posicao_de_Entrega_Detalhe>("TfrmFA_Posicao_de_Entrega_Detalhe", [](TfrmFA_Posicao_de_Entrega_Detalhe &d) {
        showWindow(&d);
        EXPECT_EQ(coluna(d.cdsDetalhe, "Numero_de_Lote"), QStringList({"A000010", "A000011"}));
    });
    modals.expect<TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento>(
        "TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento", [](TfrmFA_Posicao_de_Entrega_Detalhe_Comprimento &d) {
            showWindow(&d);
            EXPECT_EQ(coluna(d.cdsDetalhe, "Cod_Mat_Clien_Ped_Item_Compr"), QStringList({"MC-2000"}));
        });
    // This window and the customer one are handled as plain widgets, found by name and checked
    // through their properties. Renaming a property on either side would break the link without a
    // compile error.
    modals.expect<QWidget>("TfrmVD_Pedido_Venda_Item_Reserva_Grid", [](QWidget &r) {
        EXPECT_TRUE(r.property("ReadOnly").toBool()) << "without behaviour 38";
        EXPECT_EQ(r.property("ID_Pedido_Venda_Reserva_Grid").toInt(), 900);
        EXPECT_EQ(r.property("ID_Pedido_Venda_Item_Reserva_Grid").toInt(), 1);
        EXPECT_EQ(r.property("Data_Entrega_Item_PV").toDateTime().date(), QDate(2026, 1, 10));
    });
    // Order 900 is bought by 3002 but delivered to 3003, and the button must open the delivery
    // customer, together with the company in the condition.
    modals.expect<QWidget>("TfrmPG_Terceiro", [](QWidget &t) {
        EXPECT_EQ(t.property("Sentenca_SQL_Atual").toString(), "Select * From PG_Terceiro Where ID_Terceiro = 3003 and ID_Empresa = 1");
    });
    // The double-click handler is called directly. The four actions follow the order in which the
    // windows were registered above.
    w->DBGPadraoDblClick();
    click(w.get(), "btnDetalhes_Comprimento");
    click(w.get(), "btnReservas");
    click(w.get(), "btnTerceiro_Entrega");
    modals.verify();
}

TEST_F(PosicaoEntrega, LinkedRepresentatives_LimitTheList_AMalformedListShowsNothing)
{
    // The spaces around the number are accepted. Unlike a representative user, this one may still
    // press the representative button, but the rows stay limited to the linked ones: of customer
    // 3002 that leaves order 901.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = " 6 ";
    auto w = abrirFiltrando([](TfrmFA_Procura_Posicao_de_Entrega &f) {
        EXPECT_TRUE(f.btnRepresentante->isEnabled());
        f.ID_Terceiro = 3002;
        click(&f, "btnFiltrar");
    });
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega, "PV_Numero_Item"), QStringList({"901/01", "901/02"}));

    // The second entry is not a number, and that discards the whole list. Not even the rows of
    // representative 6 remain, and the result is an empty list instead of one without the
    // restriction.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = "6, 5 or 1=1";
    Modals modals;
    modals.expect<TfrmFA_Procura_Posicao_de_Entrega>("TfrmFA_Procura_Posicao_de_Entrega", [](TfrmFA_Procura_Posicao_de_Entrega &f) {
        f.ID_Terceiro = 3002;
        click(&f, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.recordCount(), 0);
}
