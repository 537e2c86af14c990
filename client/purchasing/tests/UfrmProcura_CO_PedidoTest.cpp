// The purchase order search: its refusals and the list select condition by condition, the tree
// the purchasing module answers with its texts and keys, the item picker's rules, the
// emission by mail (escaped HTML) or print preview, and the print-out's header rules.

#include "client/purchasing/UfrmProcura_CO_Pedido.h"
#include "client/purchasing/UrptCO_Emissao_Pedido_Compra.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Company 1 (group 1, its own third party 100). Supplier 500 ACME with e-mail, 501 a person
// without. Order 123 (type 1, approved, delivered to the company itself, 1,5 % financial
// expense) with item 1 of which 234,5 came in lots; order 124 a service order (type 6,
// settled) delivered to 502, which has no address; order 125 not approved.
const QString kPCP_Fixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual, ID_Empresa_Grupo, Endereco_Empresa, Numero_Empresa,
  Bairro_Empresa, CEP_Empresa, Inscricao_Estadual_Empresa) VALUES (1, '99888777000166', 100, 1, 'Rua A', 10, 'Centro', '89000000', '123');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail, Endereco, Numero, Bairro, CEP, Inscricao_Estadual) VALUES
  (100, 1, 'Vandrelux Aços Ltda', '99888777000166', NULL, 'Rua A', '10', 'Centro', '89000000', '123'),
  (500, 1, 'ACME', '11222333000181', 'compras@acme.com.br', 'Av. B', '20', 'Industrial', '89100000', 'ISENTO'),
  (501, 1, 'João da Silva', '39053344705', NULL, 'Rua C', '5', 'Vila', '89200000', NULL),
  (502, 1, 'Depósito', '44555666000199', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (20, 'CHAPA 2,00', 'TON');
INSERT INTO CO_Parametro (ID_Empresa, Nota_Portal_Fornecedor, Nota_Envio_XML_NFe_Grupo_1) VALUES
  (1, 'IMPORTANTE: cadastre no portal.', 'XML para nfe@vandrelux.com.br - ');
INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel) VALUES
  (1, 1, 'Material Produtivo', 'S'), (6, 1, 'Serviço', 'S');
INSERT INTO CO_Status_Pedido (ID_Status_Pedido_Compra, Descricao_Status_Pedido_Compra) VALUES (1, 'Não Finalizado'), (3, 'Aprovado'), (5, 'Liquidado');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, ID_Status_Pedido_Compra,
  Data_Aprovacao_Aquisicao, Data_Incl_Pedido_Compra, Perc_Despesa_Financeira, CO_Pedido_Observacao, Valor_Total_IPI, Valor_Total_ICMS,
  Valor_Total_Desconto, Valor_Total_Acrescimo, Valor_Total_Pedido_Compra) VALUES
  (123, 1, 1, 500, 100, 3, '2024-03-05 14:20:00', '2024-03-01 09:00:00', 1.5, 'A&B <1>', 10, 20, 0, 0, 6172.5),
  (124, 1, 6, 501, 502, 5, '2024-03-06 08:00:00', '2024-03-02 09:00:00', NULL, NULL, 0, 0, 0, 0, 300),
  (125, 1, 1, 500, 100, 1, NULL, '2024-03-03 09:00:00', NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Quantidade_Pedido, Preco_Pedido,
  Descr_Compl_Item_PedCompra, Nr_Pedido_no_Fornecedor, Aliquota_IPI_CO_Pedido) VALUES
  (123, 1, 20, 1234.5, 5, NULL, 'PF-9', 5), (124, 1, NULL, 1, 300, 'MANUTENÇÃO PRENSA', 'PF-10', 0),
  (125, 1, 20, 1, 1, NULL, 'PF-9', 0);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Lote) VALUES
  (1, 'A', 1, 123, 1, 200), (1, 'A', 2, 123, 1, 34.5);
)");

// Start of the list selects. The conditions that follow refer to the alias A, and the subqueries
// on items tie themselves to A.ID_Pedido_Compra.
const QString kPCP_Base = QStringLiteral("Select A.*  From CO_Pedido A  Where A.ID_Empresa = 1");

// The parts of one mail command that the tests compare: recipient, subject, body and the flag that
// is "S" when the body is HTML.
struct PCP_Email {
    QString para, assunto, corpo, html;
};

// Gives each test its own session on the fixture rows, with a frozen clock. The helpers open the
// window in a given mode, read its tree and collect the mails the server was asked to send.
class ProcuraCOPedido : public ::testing::Test {
protected:
    ProcuraCOPedido() : session(kPCP_Fixture)
    {
        // The right is granted before any window is created, since the emission tests open the
        // print-out under this name.
        session.server.grant({"CO_Emissao_Pedido_Compra"});
        frmMain->Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Ltda");
        // The print-out shows its issue date, so the clock is frozen at 10 March 2024 to make
        // "Emissão: 10/03/2024" a constant result.
        vx::setFixedNow(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    }
    // The fixed time would otherwise outlive this test and reach later ones in the same program.
    ~ProcuraCOPedido() override { vx::resetNow(); }

    // Sets the mode the way a calling window does, through properties, and only then shows the
    // window. The optional callback runs after the two mode flags and before showing, so further
    // caller rules are in place when the window appears.
    std::unique_ptr<TfrmProcura_CO_Pedido> abrir(bool arvore, bool emissao, const std::function<void(TfrmProcura_CO_Pedido &)> &antes = {})
    {
        auto w = std::make_unique<TfrmProcura_CO_Pedido>(&session.main());
        w->setProperty("Mostrar_Arvore", arvore);
        w->setProperty("Emissao_Pedido", emissao);
        if (antes)
            antes(*w);
        showWindow(w.get());
        return w;
    }

    // Texts of the nodes in nodeAt order, which is also the numbering duploClique takes: an order
    // comes first, then its item.
    QStringList textos(const TfrmProcura_CO_Pedido &w)
    {
        QStringList t;
        for (int i = 0; i < w.nodeCount(); ++i)
            t << w.nodeAt(i)->text(0);
        return t;
    }

    // Parses each recorded command as XML and keeps those whose root is email_sender_externo, in
    // sending order. Reading through text() undoes the XML escaping of the command, so an "&amp;"
    // still seen in the body is the escaping of the HTML itself.
    std::vector<PCP_Email> emails()
    {
        std::vector<PCP_Email> out;
        for (const RecordedCommand &c : session.server.commands()) {
            QDomDocument doc;
            doc.setContent(c.input);
            const QDomElement root = doc.documentElement();
            if (root.tagName() == QLatin1String("email_sender_externo"))
                out.push_back({root.firstChildElement("to_adress").text(), root.firstChildElement("assunto").text(),
                               root.firstChildElement("body_text").text(), root.firstChildElement("formato_html").text()});
        }
        return out;
    }

    // A negative index passes an invalid model index, which stands for a double click that hits no
    // node.
    void duploClique(TfrmProcura_CO_Pedido &w, int indice)
    {
        doubleClick(w.TreePedidos, indice < 0 ? QModelIndex() : w.TreePedidos->indexFromItem(w.nodeAt(indice)));
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// One list search: a name for the test, the step that fills the criteria, and the conditions
// expected after kPCP_Base. An empty string means that the base select is expected unchanged.
struct PCP_CasoLista {
    const char *nome;
    std::function<void(TfrmProcura_CO_Pedido &)> preencher;
    const char *condicoes;
};

class ProcuraCOPedidoLista : public ProcuraCOPedido, public ::testing::WithParamInterface<PCP_CasoLista> {};

} // namespace

// Runs one row of the table through the list mode. The select is compared whole, so the spacing
// and order of the conditions are part of what is checked, and it must reach the caller's property
// exactly as the window holds it.
TEST_P(ProcuraCOPedidoLista, Filtrar_MontaASentencaEFecha)
{
    auto w = abrir(false, false);
    EXPECT_FALSE(w->TreePedidos->isVisible());
    EXPECT_LT(w->height(), 500) << "without the tree the window keeps the criteria alone";
    GetParam().preencher(*w);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kPCP_Base + QString::fromUtf8(GetParam().condicoes));
    // In list mode a successful filter closes the window, and the caller learns of it from
    // Faz_Novo_Filtro. The tree mode, tested further down, stays open instead.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->property("Faz_Novo_Filtro").toBool());
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);
    messages.verify();
}

// The rows cover the order's own fields, a note of blanks that passes the criterion check but adds
// no condition, and the criteria that look into the items.
INSTANTIATE_TEST_SUITE_P(
    ProcuraCOPedido, ProcuraCOPedidoLista,
    ::testing::Values(
        PCP_CasoLista{"NumeroDatasNota",
                      [](TfrmProcura_CO_Pedido &w) {
                          w.edtPedido->setValue(vx::Decimal(123));
                          // The start goes into the select as a bare date, meaning midnight, while
                          // the end gets 23:59:59. Together they cover 1 March up to the last
                          // second of 31 March.
                          w.edtInicial_Inclusao->setDate(QDate(2024, 3, 1));
                          w.edtFinal_Inclusao->setDate(QDate(2024, 3, 31));
                          // The outer blanks are trimmed, the apostrophe is doubled so that it
                          // stays inside the SQL literal, and the text is wrapped in % to match
                          // anywhere in the note.
                          w.edtObservacao->setText(QStringLiteral(" O'Brien "));
                      },
                      "  and A.ID_Pedido_Compra = 123  and A.Data_Incl_Pedido_Compra >= '20240301'"
                      "  and A.Data_Incl_Pedido_Compra <= '20240331 23:59:59'  and A.CO_Pedido_Observacao Like '%O''Brien%'"},
        PCP_CasoLista{"BrancosNaNotaPassamSemCondicao", [](TfrmProcura_CO_Pedido &w) { w.edtObservacao->setText(QStringLiteral("   ")); },
                      ""},
        PCP_CasoLista{"ItensFornecedorStatusTipo",
                      [](TfrmProcura_CO_Pedido &w) {
                          // The ids are set directly on the window, which skips the supplier and
                          // product pickers and leaves just the building of the conditions under
                          // test.
                          w.ID_Terceiro = 500;
                          w.ID_Produto = 20;
                          w.dblkpStatus_Pedido->setKeyValue(vx::Value(3));
                          w.dblkpTipo_Pedido->setKeyValue(vx::Value(1));
                          w.edtCompl_Item->setText(QStringLiteral("corte"));
                          // This text is sent as typed, with no % added around it, so the user's
                          // own _ and % act as wildcards. The item complement above is wrapped
                          // instead: "corte" becomes '%corte%'. Each item criterion has its own
                          // subquery, so different items of one order may satisfy them.
                          w.edtNr_Pedido_Fornecedor->setText(QStringLiteral("PF_9%"));
                      },
                      "  and A.ID_Terceiro = 500"
                      "  and 0 < (Select Count(*) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra and I.ID_Produto = 20)"
                      "  and A.ID_Status_Pedido_Compra = 3  and A.ID_CO_Tipo_Pedido = 1"
                      "  and 0 < (Select Count(*) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra"
                      " and I.Descr_Compl_Item_PedCompra Like '%corte%')"
                      "  and 0 < (Select Count(*) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra"
                      " and I.Nr_Pedido_no_Fornecedor Like 'PF_9%')"}),
    [](const ::testing::TestParamInfo<PCP_CasoLista> &info) { return std::string(info.param.nome); });

// Covers the two ways of leaving without a filter: the refusal, which keeps the window open, and
// closing it, after which the caller must find no new filter and no select.
TEST_F(ProcuraCOPedido, Filtrar_SemCriterioRecusaEFecharSemProcurarNaoFiltra)
{
    auto w = abrir(false, false);
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    w->reject();
    EXPECT_FALSE(w->property("Faz_Novo_Filtro").toBool());
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), QString());
}

TEST_F(ProcuraCOPedido, Arvore_FiltrosDoChamadorTextosEChaves)
{
    // The caller's 1.5 is no field of the window, yet it must appear in the command as a condition
    // on Perc_Despesa_Financeira.
    auto w = abrir(true, true, [](TfrmProcura_CO_Pedido &j) { j.setProperty("Despesa_Financeira_Filtro", 1.5); });
    // In emission mode the search itself limits the status to 3 and 5, as the command below shows,
    // so the user gets no status to choose.
    EXPECT_FALSE(w->dblkpStatus_Pedido->isVisible());
    w->ID_Terceiro = 500;
    click(w.get(), "btnFiltrar");
    // The session records all commands, so the last one of this name is the one this click caused.
    const QString comando = session.server.commandTexts().filter("retornar_arvore_pedidos_itens").last();
    EXPECT_TRUE(comando.contains("and A.ID_Status_Pedido_Compra in (3, 5)  and A.Perc_Despesa_Financeira = 1.5  and A.ID_Terceiro = 500"))
        << comando.toStdString();
    // The item shows what is still to come, not what was ordered: 1234.5 less the lots of 200 and
    // 34.5 leaves 1.000,000.
    EXPECT_EQ(textos(*w), QStringList({"Pedido: 123 - Data Aprov.: 05/03/2024 - Fornecedor: ACME",
                                       "01 - CHAPA 2,00 - 1.000,000 TON - Vl.Unit.: R$ 5,00"}));
    // The keys run parallel to the nodes. An order's key is its number padded to nine digits, and
    // an item's key adds the item number: 123 gives "000000123" and its item 1 gives "0000001231".
    EXPECT_EQ(w->lboxNumerosPedidos(), QStringList({"000000123", "0000001231"}));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProcuraCOPedido, Arvore_PedidoDeServicoMostraOComplementoESemPedidosArvoreVazia)
{
    auto w = abrir(true, true);
    w->dblkpTipo_Pedido->setKeyValue(vx::Value(6));
    // Choosing the service type is enough to switch off the product picker, before any filtering.
    // The service item in the fixture has no product at all.
    EXPECT_FALSE(w->btnProcura_Produto->isEnabled());
    click(w.get(), "btnFiltrar");
    // Without a product the item shows its complementary description. The unit is missing too,
    // which leaves the two blanks before the dash, and with no lots the full quantity of 1 is
    // still to come.
    EXPECT_EQ(textos(*w), QStringList({"Pedido: 124 - Data Aprov.: 06/03/2024 - Fornecedor: João da Silva",
                                       "01 - MANUTENÇÃO PRENSA - 1,000  - Vl.Unit.: R$ 300,00"}));
    w->edtPedido->setValue(vx::Decimal(125));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->nodeCount(), 0) << "an order not approved is not listed";
    messages.verify();
}

TEST_F(ProcuraCOPedido, Selecao_NumeroDoFornecedorExigidoNoAbaixoDoPedidoEItem)
{
    // This rule comes from the calling window, so it is set before the window is shown.
    auto w = abrir(true, false, [](TfrmProcura_CO_Pedido &j) { j.setProperty("Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor", true); });
    EXPECT_EQ(w->dblkpTipo_Pedido->keyValue().toInt(), 1) << "the item picker searches order type 1";
    // The preset order type does not stand in for the supplier's number: the search is refused
    // although type 1 is already chosen.
    messages.expect(Information, "Para que a filtragem seja efetuada é obrigatório informar o Número do Pedido no Fornecedor!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    w->edtNr_Pedido_Fornecedor->setText(QStringLiteral("PF-9"));
    click(w.get(), "btnFiltrar");
    // The nodes are order 123 and its item. Order 125 has an item with the same supplier number
    // but is not approved, so it stays out.
    ASSERT_EQ(w->nodeCount(), 2);
    messages.expect(Information, "Selecione um item!");
    // Node 0 is the order itself. The caller needs an item, so this is refused and the window
    // stays open for another try; node 1 is the item and is accepted.
    duploClique(*w, 0);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    duploClique(*w, 1);
    EXPECT_FALSE(w->isVisible());
    // Both numbers are needed to identify the item, as item numbers start again at 1 in each
    // order. Pedido_Selecionado tells the caller that the two ids are valid.
    EXPECT_EQ(w->property("ID_Pedido_Compra_Selecionado").toInt(), 123);
    EXPECT_EQ(w->property("ID_Pedido_Compra_Item_Selecionado").toInt(), 1);
    EXPECT_TRUE(w->property("Pedido_Selecionado").toBool());
}

TEST_F(ProcuraCOPedido, Selecao_EntregaNaPropriaEmpresaRecusadaEFecha)
{
    // Order 123 is delivered to third party 100, which the fixture also names as company 1's own
    // third party, so picking its item breaks this rule.
    auto w = abrir(true, false,
                   [](TfrmProcura_CO_Pedido &j) { j.setProperty("Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual", true); });
    w->edtNr_Pedido_Fornecedor->setText(QStringLiteral("PF-9"));
    click(w.get(), "btnFiltrar");
    ASSERT_EQ(w->nodeCount(), 2);
    messages.expect(Information, "O Terceiro de Entrega do Pedido de Compras obrigatoriamente deve ser diferente da Empresa Atual");
    duploClique(*w, 1);
    messages.verify();
    // Unlike the refusal of an order node, this one closes the window. The caller has to go by
    // Pedido_Selecionado and the zero ids, not by the closing alone.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->property("ID_Pedido_Compra_Selecionado").toInt(), 0);
    EXPECT_EQ(w->property("ID_Pedido_Compra_Item_Selecionado").toInt(), 0);
    EXPECT_FALSE(w->property("Pedido_Selecionado").toBool());
}

TEST_F(ProcuraCOPedido, Emissao_EmailComCorpoEscapadoSemVisualizacao)
{
    auto w = abrir(true, true);
    w->edtPedido->setValue(vx::Decimal(123));
    click(w.get(), "btnFiltrar");
    // The answer is queued before the double click, because the question appears while that click
    // is still being handled.
    messages.expect(Confirmation, "Fornecedor possui e-mail! Deseja enviar o pedido por e-mail?", vx::Answer::Yes);
    duploClique(*w, 1); // an item node emits its order
    messages.verify();
    const auto enviados = emails();
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].para, "compras@acme.com.br");
    EXPECT_EQ(enviados[0].assunto, "Pedido de Compras: 123");
    EXPECT_EQ(enviados[0].html, "S");
    const QString corpo = enviados[0].corpo;
    EXPECT_TRUE(corpo.contains("<title>Pedido de Compra</title>"));
    // The note joins three texts: the mail text for company group 1, the order's observation and,
    // for type 1, the portal text. The observation is escaped, turning "A&B <1>" into "A&amp;B
    // &lt;1&gt;", while the <br> between the parts remains markup.
    EXPECT_TRUE(corpo.contains("OBS.: XML para nfe@vandrelux.com.br - A&amp;B &lt;1&gt;<br>IMPORTANTE: cadastre no portal."));
    EXPECT_TRUE(corpo.contains("CNPJ: 11.222.333/0001-81"));
    // The delivery address is that of third party 100, read from its own row.
    EXPECT_TRUE(corpo.contains("End. Entrega: Rua A, 10"));
    // The mail gives the quantity ordered, 1234.5, whereas the tree showed the 1000 still to come.
    EXPECT_TRUE(corpo.contains("<td align=right>1.234,500</td>"));
    EXPECT_TRUE(corpo.contains("<th>IPI</th>"));
    // The total is the order's stored 6172.5, equal to 1234.5 x 5, and is written without a
    // thousands separator, unlike the prices in the tree.
    EXPECT_TRUE(corpo.contains("Total: <b>6172,50</b>"));
    EXPECT_TRUE(w->isVisible()) << "the emission window stays open";
    // No preview was queued, so sending the mail must not open the print-out as well.
    modals.verify();
}

TEST_F(ProcuraCOPedido, Emissao_NaoVisualizaComNumeroEServicoSemEmailDireto)
{
    auto w = abrir(true, true);
    w->edtPedido->setValue(vx::Decimal(123));
    click(w.get(), "btnFiltrar");
    // Filled inside the preview's handler and checked after the preview has closed. The second
    // emission overwrites it, so the checks of each order come before the next click.
    vx::report::Page pagina;
    // Answering No does not cancel the emission; it leads to the preview instead of the mail.
    messages.expect(Confirmation, "Fornecedor possui e-mail! Deseja enviar o pedido por e-mail?", vx::Answer::No);
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &v) { pagina = v.model().page(0); });
    duploClique(*w, 0);
    messages.verify();
    modals.verify();
    EXPECT_TRUE(emails().empty());
    EXPECT_EQ(pagina.text("lbNumero_do_Pedido"), "PEDIDO DE COMPRAS: 123");
    EXPECT_EQ(pagina.texts("qrdbDescricao"), QStringList({"CHAPA 2,00"}));
    EXPECT_EQ(pagina.texts("qrdbNr_Pedido_no_Fornecedor"), QStringList({"PF-9"}));
    EXPECT_EQ(pagina.text("lbTotal_IPI"), "10,00");

    // A service order of a supplier without e-mail goes straight to the preview.
    w->edtPedido->setValue(vx::Decimal(124));
    click(w.get(), "btnFiltrar");
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &v) { pagina = v.model().page(0); });
    // No question is queued this time: supplier 501 has no e-mail in the fixture, so nothing may
    // be asked.
    duploClique(*w, 0);
    modals.verify();
    EXPECT_EQ(pagina.texts("qrdbDescricao"), QStringList({"MANUTENÇÃO PRENSA"}));
    // A service order leaves the IPI total blank, not "0,00", although the stored value is 0. The
    // material order above printed "10,00".
    EXPECT_EQ(pagina.text("lbTotal_IPI"), "");
    EXPECT_EQ(pagina.text("lbTotal"), "300,00");
    // Third party 502 has no address, so the print-out falls back to this text and also leaves out
    // the name of the delivery party.
    EXPECT_EQ(pagina.text("lbEndereco_Beneficiador"), "o mesmo da fatura");
    EXPECT_EQ(pagina.text("lbBeneficiador"), "");
    // The supplier's document has 11 digits and so gets the CPF mask; the 14 digits of supplier
    // 500 get the CNPJ mask.
    EXPECT_EQ(pagina.text("lbCNPJ_Fornecedor"), "390.533.447-05");
    // The service order's note ends with this clause, where an order of type 1 carries the portal
    // text.
    EXPECT_TRUE(pagina.text("lbObservacao_Pedido").endsWith("NÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS."));
    messages.verify();
}

TEST_F(ProcuraCOPedido, Emissao_SemNoSelecionado)
{
    // Nothing has been filtered yet, so the tree is still empty when the double click arrives.
    auto w = abrir(true, true);
    messages.expect(Information, "Favor selecionar um Pedido !");
    duploClique(*w, -1);
    messages.verify();
}

// One header of the print-out: first the document numbers, delivery address and order type put in,
// then the label texts and the note expected from them.
struct PCP_CasoRelatorio {
    const char *nome;
    const char *cnpjEmpresa, *cnpjFornecedor, *enderecoEntrega, *tipo;
    const char *lbCNPJ, *lbCNPJ_Fornecedor, *lbBeneficiador, *lbEndereco_Beneficiador, *nota;
};

class ProcuraCOPedidoRelatorio : public ProcuraCOPedido, public ::testing::WithParamInterface<PCP_CasoRelatorio> {};

// Builds the header from vectors filled by hand, without loading an order, so each rule can be
// tested with values the fixture does not have.
TEST_P(ProcuraCOPedidoRelatorio, Cabecalho_DocumentosEntregaEClausula)
{
    const PCP_CasoRelatorio &c = GetParam();
    TrptCO_Emissao_Pedido_Compra rpt;
    // The header reads its data by position, so the vectors are created at full length and only
    // the tested positions are filled: 7 and 13 hold the documents, 2 the note, 3 and 4 the
    // delivery name and address, 27 the order type.
    rpt.Vetor_Empresa = QStringList(13, QString());
    rpt.Vetor_Empresa[7] = QString::fromLatin1(c.cnpjEmpresa);
    rpt.Vetor_Fornecedor = QStringList(15, QString());
    rpt.Vetor_Fornecedor[13] = QString::fromLatin1(c.cnpjFornecedor);
    rpt.Vetor_Dados_do_Pedido = QStringList(33, QString());
    rpt.Vetor_Dados_do_Pedido[2] = QStringLiteral("Nota");
    rpt.Vetor_Dados_do_Pedido[3] = QStringLiteral("Depósito");
    rpt.Vetor_Dados_do_Pedido[4] = QString::fromLatin1(c.enderecoEntrega);
    rpt.Vetor_Dados_do_Pedido[27] = QString::fromLatin1(c.tipo);
    rpt.Montar_Cabecalho_Report();
    // Laid out only after the header is built, because the page holds the label texts as they are
    // at this moment.
    const vx::report::PageModel paginas = rpt.qrpPedido_Compra.layout();
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("lbCNPJ"), QString::fromUtf8(c.lbCNPJ));
    EXPECT_EQ(p.text("lbCNPJ_Fornecedor"), QString::fromUtf8(c.lbCNPJ_Fornecedor));
    EXPECT_EQ(p.text("lbBeneficiador"), QString::fromUtf8(c.lbBeneficiador));
    EXPECT_EQ(p.text("lbEndereco_Beneficiador"), QString::fromUtf8(c.lbEndereco_Beneficiador));
    // Read from the label and not from the page, so that line breaks made by the layout cannot
    // disturb the comparison.
    EXPECT_EQ(rpt.lbObservacao_Pedido->fixedText(), QString::fromUtf8(c.nota));
    EXPECT_EQ(p.text("lbEmissao"), "Emissão: 10/03/2024");
}

// The digits decide between CPF and CNPJ. An empty address drops the delivery name as well, even
// though "Depósito" was given. Type 1 adds the portal text, type 5 the credit clause, and type 9
// leaves the note alone.
INSTANTIATE_TEST_SUITE_P(
    ProcuraCOPedido, ProcuraCOPedidoRelatorio,
    ::testing::Values(
        PCP_CasoRelatorio{"CPFEmpresaPortal", "39053344705", "11222333000181", "Rua X", "1", "CPF: 390.533.447-05", "11.222.333/0001-81",
                          "Depósito", "Rua X", "OBS.: Nota\nIMPORTANTE: cadastre no portal."},
        PCP_CasoRelatorio{"CNPJEmpresaSemEnderecoCredito", "99888777000166", "39053344705", "", "5", "CNPJ: 99.888.777/0001-66",
                          "390.533.447-05", "", "o mesmo da fatura",
                          "OBS.: Nota\nNÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS."},
        PCP_CasoRelatorio{"Tipo9SoANota", "99888777000166", "11222333000181", "Rua X", "9", "CNPJ: 99.888.777/0001-66",
                          "11.222.333/0001-81", "Depósito", "Rua X", "OBS.: Nota"}),
    [](const ::testing::TestParamInfo<PCP_CasoRelatorio> &info) { return std::string(info.param.nome); });

TEST_F(ProcuraCOPedido, Totais_ServicoSoOTotalNoTopoEAlturaDoItem)
{
    TrptCO_Emissao_Pedido_Compra rpt;
    // Taken before the totals are arranged, as the service layout moves labels and this is the
    // line they are measured against.
    const double topo = rpt.lbTitle_IPI->geometry().top();
    // Given a value first, so that the empty text expected below proves the label is cleared and
    // was not merely never filled.
    rpt.lbTotal_IPI->setText(QStringLiteral("1,00"));
    rpt.Pedido_de_Servico = true;
    rpt.Montar_Totais_Report();
    EXPECT_EQ(rpt.lbTotal_IPI->fixedText(), QString());
    EXPECT_EQ(rpt.lbDesconto->fixedText(), QString());
    // With the tax lines gone, the freight title moves up to the line the IPI title had. The total
    // follows beneath it, at most one unit below the ICMS title's line.
    EXPECT_DOUBLE_EQ(rpt.lbTitle_Frete->geometry().top(), topo);
    EXPECT_GT(rpt.lbTotal->geometry().top(), topo);
    EXPECT_LT(rpt.lbTotal->geometry().top(), rpt.lbTitle_ICMS->geometry().top() + 1);

    // One row with and one without complementary description: double and single height.
    rpt.ID_Pedido = 124;
    // Loads the items of the order set in ID_Pedido, so that number has to be assigned first.
    rpt.Procura_Item_Pedido();
    ASSERT_EQ(rpt.cdsItem_Pedido.recordCount(), 1);
    const vx::report::PageModel paginas = rpt.qrpPedido_Compra.layout();
    const auto itens = paginas.page(0).find("qrdbID_Pedido_Compra_Item");
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(paginas.page(0).text("qrdbDescricao"), "MANUTENÇÃO PRENSA");
}

// The demo's orders to emit: the lots received bring down what is still to come, the supplier
// with e-mail is offered the mail, the person without e-mail goes straight to the print-out of
// the service order, whose note opens with the group's NF-e mailbox.
TEST(ProcuraCOPedido_Demo, OrdersOfBothSuppliersEmitWithTheirNotes)
{
    ClientSession session(QString(), 1, 1);
    // The demo data is created before the window opens, and the orders below come from it instead
    // of from the fixture above.
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    Messages messages;
    Modals modals;
    auto w = std::make_unique<TfrmProcura_CO_Pedido>(&session.main());
    w->setProperty("Mostrar_Arvore", true);
    w->setProperty("Emissao_Pedido", true);
    showWindow(w.get());
    // Searches one order by number and returns the node texts. The same window serves every call,
    // and each search replaces the tree, so a later double click acts on the order filtered last.
    const auto filtrar = [&](int pedido) {
        w->edtPedido->setValue(vx::Decimal(pedido));
        click(w.get(), "btnFiltrar");
        QStringList t;
        for (int i = 0; i < w->nodeCount(); ++i)
            t << w->nodeAt(i)->text(0);
        return t;
    };
    EXPECT_EQ(filtrar(16503), QStringList({"Pedido: 16503 - Data Aprov.: 04/02/2025 - Fornecedor: Usina Siderúrgica Norte S.A.",
                                           "01 - BOBINA SAE 1008 1,50 X 1200,00 - 1,750 TON - Vl.Unit.: R$ 4.800,00"}));
    // An order received in full still appears, with 0,000 to come, and can still be emitted.
    EXPECT_EQ(filtrar(17700), QStringList({"Pedido: 17700 - Data Aprov.: 14/01/2025 - Fornecedor: Usina Siderúrgica Norte S.A.",
                                           "01 - BOBINA SAE 1008 1,50 X 1200,00 - 0,000 TON - Vl.Unit.: R$ 4.700,00"}));
    messages.expect(Confirmation, "Fornecedor possui e-mail! Deseja enviar o pedido por e-mail?", vx::Answer::Yes);
    // The tree now holds order 17700 from the last search, so that is the order sent by mail.
    doubleClick(w->TreePedidos, w->TreePedidos->indexFromItem(w->nodeAt(0)));
    messages.verify();
    // These are the raw command texts, not parsed as emails() does, so the recipient is looked for
    // together with its tags.
    const QStringList enviados = session.server.commandTexts("email_sender_externo");
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados[0].contains("<to_adress>vendas@usinanorte.example</to_adress>")) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[0].contains("OBS.: Enviar o XML da NF-e para nfe@vandrelux.example. Entregar com certificado de qualidade."))
        << enviados[0].toStdString();

    EXPECT_EQ(filtrar(17701), QStringList({"Pedido: 17701 - Data Aprov.: 14/03/2025 - Fornecedor: Marcos Pereira Manutenção Industrial",
                                           "01 - Manutenção do redutor da ponte rolante - 1,000  - Vl.Unit.: R$ 3.500,00"}));
    vx::report::Page pagina;
    // Only a preview is queued here. A question about e-mail would be unexpected, since this
    // supplier has none.
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &v) { pagina = v.model().page(0); });
    doubleClick(w->TreePedidos, w->TreePedidos->indexFromItem(w->nodeAt(0)));
    modals.verify();
    messages.verify();
    EXPECT_EQ(pagina.text("lbCNPJ_Fornecedor"), "284.617.390-78");
    // The complementary description wraps within its double-height band.
    EXPECT_EQ(pagina.texts("qrdbDescricao").join(' ').replace('\n', ' '), "Manutenção do redutor da ponte rolante");
    EXPECT_EQ(pagina.text("lbTotal"), "3500,00");
    EXPECT_TRUE(pagina.text("lbObservacao_Pedido").startsWith("OBS.: Enviar o XML da NF-e para nfe@vandrelux.example. Serviço no pátio"))
        << pagina.text("lbObservacao_Pedido").toStdString();
    // The session keeps counting from its start, so the figure is still 1: the print-out of the
    // service order sent no second mail.
    EXPECT_EQ(session.server.commandTexts("email_sender_externo").size(), 1);
}
