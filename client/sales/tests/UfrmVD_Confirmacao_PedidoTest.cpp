// The order confirmation: the order picked among approved orders only, the customer row, the
// contact and phone rules, the report's texts, boxes and band growth, the command that records
// the issue after a preview with lines, and the refusal of a report without lines.

#include "client/sales/UfrmProcura_Pedido_Venda.h"
#include "client/sales/UfrmVD_Confirmacao_Pedido.h"
#include "client/sales/UfrmVD_Confirmacao_Pedido_Report.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vx::test;
using vx::report::Page;
using TR = TfrmVD_Confirmacao_Pedido_Report;

namespace {

// Order 527 (approved, 01/02/2016) of ACME, delivered to Depósito Sul, with item 1 by pieces
// (thickness up to 0,3, two lengths, one delivery), item 2 with two deliveries and item 3
// without deliveries; 528 is not finalised; 530 is approved and has no items.
const QString kConfirmacaoFixture = QStringLiteral(R"(
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES (12, 'Todos', 'Todos');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 12, 'S');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Carlos Menezes', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, DDD_Comercial, Telefone_Comercial, DDD_Fax,
  Telefone_Fax, Nome_Contato1, Nome_Contato2, Telefone_Contato1) VALUES
  (500, 1, 'ACME', 'J', '11222333000181', '011', '12345678', '011', '55554444', NULL, 'Ana', NULL),
  (501, 1, 'Depósito Sul', 'F', '12345678909', NULL, NULL, NULL, NULL, NULL, NULL, '87654321');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30/45 DIAS');
INSERT INTO CE_Produto (ID_Produto, Codigo_Unidade) VALUES (7, 'PCS');
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (1, 'Não Finalizado'), (9, 'Aprovado');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Status_Pedido_Venda,
  ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, Data_Emissao_PV, Pedido_Compra_Cliente) VALUES
  (527, 1, 500, 501, 7, 9, 1, 30, '2016-02-01 10:30:00', ' PC-77 '), (528, 1, 500, 500, 7, 1, 1, 30, '2016-02-02 00:00:00', NULL),
  (530, 1, 501, 501, 7, 9, 1, 30, '2016-02-03 00:00:00', NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente,
  Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item, Qtde_Pecas_Item_PV,
  Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV, Largura_Minimo_PV) VALUES
  (527, 1, 7, 'CHAPA 6,30 x 1500 x 3000', 'X1', 20, 'PCS', 690.5, 1, 20, 0.3, NULL, 5, 2),
  (527, 2, 7, 'BOBINA 1,20 x 1200', NULL, 20, 'TON', 4850, 1, NULL, NULL, NULL, NULL, NULL),
  (527, 3, 7, 'BLANK', NULL, 1, 'TON', 5100, 2, NULL, NULL, NULL, NULL, NULL),
  (528, 1, 7, 'TIRA', NULL, 1, 'TON', 10, 1, NULL, NULL, NULL, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV) VALUES (527, 1, '2016-02-10', 20, 0), (527, 2, '2016-02-05', 10, 0), (527, 2, '2016-02-20', 10, 0);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item,
  Cod_Mat_Clien_Ped_Item_Compr, Qtde_Pedido_Item_Compr) VALUES (527, 1, '2016-02-10', 3000, 'X1', 10), (527, 1, '2016-02-10', 6000, 'X1-6', 10);
)");

// The whole text is compared with what the window sends, so element order and the absence of
// spaces matter. The last value is the user who issues the confirmation, and the rights test swaps
// only that one.
const QString kComando527 = QStringLiteral(
    "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa>"
    "<id_resp_emissao_confirmacao_pv>1</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>");

// The texts a PDF shows, read from the file as any PDF reader does: each page's content
// streams (deflated) with the fonts of its resources, glyph codes mapped to characters by each
// font's ToUnicode map (bfchar and bfrange). White space is dropped (glyphs are placed one by one).
QString textoDoPdfConfirmacao(const QByteArray &pdf)
{
    // Objects are kept by number so that references of the form "n 0 R" can be followed. Latin-1
    // maps each byte to one character and back, so binary stream data survives the trip through
    // the regular expression.
    QHash<int, QByteArray> objetos;
    static const QRegularExpression objeto(QStringLiteral("(\\d+) 0 obj(.*?)endobj"), QRegularExpression::DotMatchesEverythingOption);
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = objeto.globalMatch(latin); it.hasNext();) {
        const auto m = it.next();
        objetos.insert(m.captured(1).toInt(), m.captured(2).toLatin1());
    }
    // Returns the data of object n's stream, inflated if its dictionary names /FlateDecode,
    // otherwise as stored.
    const auto fluxo = [&](int n) {
        const QByteArray o = objetos.value(n);
        // The 6 is the length of "stream", so the data starts right after the keyword. The end is
        // searched from the back of the object.
        const qsizetype inicio = o.indexOf("stream") + 6;
        QByteArray dados = o.mid(inicio, o.lastIndexOf("endstream") - inicio);
        // The line break after the keyword belongs to the syntax, not to the data. Left in place,
        // it would stand before the zlib header and inflating would fail.
        while (dados.startsWith('\r') || dados.startsWith('\n'))
            dados.remove(0, 1);
        if (!o.left(inicio).contains("/FlateDecode"))
            return dados;
        // qUncompress wants four big-endian bytes with the expected output size before the zlib
        // data, and a PDF stream has none. The size used is 1 << 24 (16 MiB), whose bytes are 01
        // 00 00 00, so only the first one needs setting.
        QByteArray comTamanho(4, '\0');
        const quint32 tamanho = 1u << 24;
        comTamanho[0] = char(tamanho >> 24);
        return qUncompress(comTamanho + dados);
    };
    // Finds the object number that a key refers to: "/Contents 12 0 R" gives 12. A key that is
    // absent gives 0, because the empty capture converts to 0.
    const auto referencia = [](const QByteArray &o, const char *chave) {
        const QRegularExpression r(QString::fromLatin1(chave) + QStringLiteral("\\s+(\\d+) 0 R"));
        return r.match(QString::fromLatin1(o)).captured(1).toInt();
    };
    const auto hex = [](const QString &h) { return h.toUInt(nullptr, 16); };
    QString texto;
    // QHash has no defined order, so with several pages the texts of one page stay together but
    // the pages may come in any sequence.
    for (auto it = objetos.cbegin(); it != objetos.cend(); ++it) {
        // The line feed in the pattern keeps out the page tree node, whose type is /Pages.
        if (!it.value().contains("/Type /Page\n"))
            continue;
        const QByteArray recursos = objetos.value(referencia(it.value(), "/Resources"));
        QHash<QString, QHash<uint, QString>> mapas; // font name -> code -> text
        static const QRegularExpression fonte(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
        // Goes from each font name in the resources to the font object, from there to its
        // ToUnicode stream, and fills one code table per name. The tables are per font because the
        // same glyph code can mean different characters in two fonts.
        for (auto f = fonte.globalMatch(QString::fromLatin1(recursos)); f.hasNext();) {
            const auto m = f.next();
            const QString cmap = QString::fromLatin1(fluxo(referencia(objetos.value(m.captured(2).toInt()), "/ToUnicode")));
            QHash<uint, QString> &mapa = mapas[m.captured(1)];
            // Takes a first code, a last code and then either a bracketed list of targets or a
            // single start target.
            static const QRegularExpression faixa(QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
            for (auto r = faixa.globalMatch(cmap); r.hasNext();) {
                const auto fx = r.next();
                const uint de = hex(fx.captured(1)), ate = hex(fx.captured(2));
                static const QRegularExpression valor(QStringLiteral("<([0-9A-Fa-f]+)>"));
                QStringList destinos;
                for (auto v = valor.globalMatch(fx.captured(3)); v.hasNext();)
                    destinos << v.next().captured(1);
                for (uint c = de; c <= ate; ++c) {
                    // With a list, each code takes the target at its own position: <0003> <0004>
                    // [<0041> <0061>] maps 3 to A and 4 to a. With a single target the codes count
                    // up from it: <0003> <0005> <0041> maps 3, 4 and 5 to A, B and C.
                    const uint u = destinos.size() > 1 ? hex(destinos.value(int(c - de))) : hex(destinos.value(0)) + (c - de);
                    mapa.insert(c, QString(QChar(char16_t(u))));
                }
            }
        }
        const QString conteudo = QString::fromLatin1(fluxo(referencia(it.value(), "/Contents")));
        // Only two operators matter here: Tf, which selects a font, and Tj, which shows a
        // hexadecimal string. Whichever capture is filled tells which one matched.
        static const QRegularExpression operacao(QStringLiteral("/(F\\d+) [\\d.]+ Tf|<([0-9A-Fa-f]+)> Tj"));
        // The font stays selected until the next Tf, so it has to be remembered between matches.
        // The Tj codes are looked up in the table of this font.
        QString atual;
        for (auto o = operacao.globalMatch(conteudo); o.hasNext();) {
            const auto m = o.next();
            // Four hexadecimal digits make one two-byte glyph code, so <00030004> is read as codes
            // 3 and 4. A code without an entry in the table adds nothing to the text.
            if (!m.captured(1).isEmpty())
                atual = m.captured(1);
            else
                for (qsizetype i = 0; i + 4 <= m.captured(2).size(); i += 4)
                    texto += mapas.value(atual).value(hex(m.captured(2).mid(i, 4)));
        }
    }
    static const QRegularExpression branco(QStringLiteral("\\s"));
    return texto.remove(branco);
}

// Shared ground for the tests that work through the window: a session on the fixture data with the
// menu right granted, plus the expected messages and dialogs. A test normally shows the window,
// calls escolher and then either lays out the report with relatorio or clicks the print button.
class Confirmacao : public ::testing::Test {
protected:
    // The grant is needed because the server refuses the issue command without it, as the rights
    // test at the end shows.
    Confirmacao() : session(kConfirmacaoFixture, 1, 1) { session.server.grant({"VD_Confirmacao_Pedido"}); }

    // Picks the order through the search: the first order node of the approved ones.
    void escolher(TfrmVD_Confirmacao_Pedido &w, qint64 pedido)
    {
        // The expectation has to be registered before the click that opens the search, since the
        // handler drives the dialog while it is open. The status is fixed at 9, approved in the
        // fixture, and its lookup is disabled so the user can't widen the search.
        modals.expect<TfrmProcura_Pedido_Venda>("TfrmProcura_Pedido_Venda", [pedido](TfrmProcura_Pedido_Venda &p) {
            EXPECT_TRUE(p.Flag_Grid);
            EXPECT_FALSE(p.Flag_Select_Todos_Campos_Pedidos);
            EXPECT_EQ(p.dblkpID_Status_Pedido->keyValue().toInt(), 9);
            EXPECT_FALSE(p.dblkpID_Status_Pedido->isEnabled());
            click(&p, "btnFiltrar");
            // The pattern keeps only the lines made of exactly eight digits, which are the order
            // nodes. Order 528 has status 1 and must not appear.
            EXPECT_EQ(p.lboxPedidos().filter(QRegularExpression(QStringLiteral("^\\d{8}$"))), QStringList({"00000527", "00000530"}))
                << "approved orders only";
            // The position is taken from the full list, not from the filtered one, because nodeAt
            // counts all nodes. The number is padded with zeros to eight digits, so 527 is
            // searched as 00000527.
            const int no = int(p.lboxPedidos().indexOf(QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0'))));
            doubleClick(p.TreePedidos, p.TreePedidos->indexFromItem(p.nodeAt(no)));
        });
        click(&w, "btn_Procura_Certificado");
        modals.verify();
    }

    // The report of the order as the window prints it, laid out.
    vx::report::PageModel relatorio(TfrmVD_Confirmacao_Pedido &w, TR &r)
    {
        // Contact, phone, fax and purchase order come from the window's current pick, so escolher
        // must have run before. These fields are filled before the report is opened and laid out.
        r.Contato = w.Retornar_Contato();
        r.Telefone = w.Retornar_Telefone();
        r.Fax = w.Retornar_Fax();
        r.Pedido_Compra = w.sPedido_Compra;
        r.Empresa = QStringLiteral("Vandrelux Aços");
        // The window builds the item query for the picked order, so the layout is tested with the
        // same SQL that the window supplies.
        r.Abrir(w.Montar_SQL_Itens_Pedido());
        return r.qrpVD_Confirmacao_Pedido.layout();
    }

    // Members are destroyed in reverse order of declaration, so the session outlives the message
    // and dialog expectations.
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

TEST_F(Confirmacao, Procura_SoAprovadosEClienteDoPedido)
{
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Confirmação do Pedido de Vendas");
    // Printing is possible only once an order has been picked.
    EXPECT_FALSE(w.btnImprimir->isEnabled());
    escolher(w, 527);
    EXPECT_EQ(w.editID_Pedido_Venda->text(), "527");
    EXPECT_EQ(w.editCliente->text(), "ACME");
    EXPECT_TRUE(w.btnImprimir->isEnabled());
    // The window keeps the purchase order as stored, blanks included. The report test expects the
    // trimmed text, PC-77.
    EXPECT_EQ(w.sPedido_Compra, " PC-77 ");
    // The first contact name of ACME is NULL in the fixture, so the second one is used.
    EXPECT_EQ(w.Retornar_Contato(), "Ana");
    // Nothing picked: no order, no customer, no printing.
    modals.expect("TfrmProcura_Pedido_Venda", [](QWidget &p) { reject(p); });
    // An order is still picked at this point, so the checks below prove that cancelling the search
    // clears the earlier pick instead of keeping it.
    click(&w, "btn_Procura_Certificado");
    modals.verify();
    EXPECT_TRUE(w.editID_Pedido_Venda->text().isEmpty());
    EXPECT_TRUE(w.editCliente->text().isEmpty());
    EXPECT_FALSE(w.btnImprimir->isEnabled());
    EXPECT_TRUE(w.sPedido_Compra.isEmpty());
    // Any change of the order edit clears the customer and disables printing.
    escolher(w, 527);
    w.editID_Pedido_Venda->setText(QStringLiteral("5"));
    EXPECT_TRUE(w.editCliente->text().isEmpty());
    EXPECT_FALSE(w.btnImprimir->isEnabled());
}

namespace {

// One row of phone data as the customer vector holds it, with the text expected from it. An empty
// string stands for a missing value.
struct CasoTelefone {
    const char *ddd, *telefone, *contato1, *contato2;
    const char *esperado;
};

class Telefone : public ::testing::TestWithParam<CasoTelefone> {};

} // namespace

TEST_P(Telefone, RetornarTelefone_ComercialOuContatoComAsMascaras)
{
    const CasoTelefone &c = GetParam();
    TfrmVD_Confirmacao_Pedido w;
    // The order of the entries matters: area code at index 2, commercial phone at 3, first
    // contact's phone at 7 and second contact's phone at 9. The vector is filled by hand, so
    // neither a session nor a search is needed.
    w.Vetor_Cliente = {"ACME", "", c.ddd, c.telefone, "", "", "", c.contato1, "", c.contato2, "", "", ""};
    EXPECT_EQ(w.Retornar_Telefone(), QString::fromUtf8(c.esperado));
}

// The rows go down the order of preference: the commercial phone with its area code, then the
// first contact's phone, then the second's, then nothing. The second row fills both contacts to
// prove that the first one wins.
INSTANTIATE_TEST_SUITE_P(Confirmacao, Telefone,
                         ::testing::Values(CasoTelefone{"011", "12345678", "", "", "(011) 1234-5678"},
                                           CasoTelefone{"", "", "87654321", "11112222", "8765-4321"},
                                           CasoTelefone{"", "", "", "11112222", "1111-2222"},
                                           CasoTelefone{"", "", "", "", ""}));

TEST(ConfirmacaoRelatorio, TextosDeTolerancia_EntregaEDocumento)
{
    // Tolerances are printed with two decimals, a decimal comma and the sign in front. NULL and
    // zero both count as not informed and give an empty text, without a lone sign.
    EXPECT_EQ(TR::Texto_Tolerancia(QVariant(0.3), QStringLiteral("+")), "+ 0,30");
    EXPECT_EQ(TR::Texto_Tolerancia(QVariant(), QStringLiteral("-")), "");
    EXPECT_EQ(TR::Texto_Tolerancia(QVariant(0), QStringLiteral("-")), "");
    // The value is rounded to two decimals, 12345.678 to 12345,68, and has no thousands separator.
    EXPECT_EQ(TR::Texto_Tolerancia(QVariant(12345.678), QStringLiteral("-")), "- 12345,68");
    EXPECT_EQ(TR::Retornar_Sinal_Tolerancia(QString(), QStringLiteral("+")), "");
    EXPECT_EQ(TR::Linha_Entrega(QStringLiteral("05/02/2016"), QStringLiteral("10"), QStringLiteral("TON")), "05/02/2016 - 10,000 TON");
    // Without a date, 13 blanks take the place of "05/02/2016 - " (10 characters plus 3), which
    // keeps the quantities of a box in one column.
    EXPECT_EQ(TR::Linha_Entrega(QString(), QStringLiteral("10"), QStringLiteral("TON")), QString(13, QLatin1Char(' ')) + "10,000 TON");
    // Without a quantity, the separator and the unit are dropped as well.
    EXPECT_EQ(TR::Linha_Entrega(QStringLiteral("05/02/2016"), QString(), QStringLiteral("TON")), "05/02/2016");
    EXPECT_EQ(TR::Linha_Entrega(QString(), QString(), QStringLiteral("TON")), "");
    // The type of person selects both label and mask: J formats 14 digits as a CNPJ, F formats 11
    // digits as a CPF.
    EXPECT_EQ(TR::Documento(QStringLiteral("J"), QStringLiteral("11222333000181")), "CNPJ: 11.222.333/0001-81");
    EXPECT_EQ(TR::Documento(QStringLiteral("F"), QStringLiteral("12345678909")), "CPF: 123.456.789-09");
}

TEST_F(Confirmacao, Relatorio_TextosCaixasEAlturas)
{
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    escolher(w, 527);
    TR r(&w);
    const vx::report::PageModel modelo = relatorio(w, r);
    ASSERT_EQ(modelo.pageCount(), 1);
    const Page &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Aços");
    // The order number is padded to six digits here, unlike the eight of the search tree.
    EXPECT_EQ(p.text("qrlNumero_Pedido"), QStringLiteral("CONFIRMAÇÃO DE PEDIDO DE VENDA Nro: 000527"));
    EXPECT_EQ(p.text("qrlData_Emissao"), "Data de Emissão do Pedido: 01/02/2016");
    EXPECT_EQ(p.text("qrlCliente"), "Cliente: ACME" + QString(10, QLatin1Char(' ')) + "CNPJ: 11.222.333/0001-81");
    EXPECT_EQ(p.text("qrlContato"), "A/C: Ana");
    EXPECT_EQ(p.text("qrlCondicao_Pagamento"), "Condição de Pagamento: 30/45 DIAS");
    // The delivery line is filled because the order is delivered to 501 while the customer is 500.
    // When both are the same it stays empty, which a later test covers.
    EXPECT_EQ(p.text("qrlTerceiro_Entrega"),
              "Terceiro de Entrega: Depósito Sul" + QString(10, QLatin1Char(' ')) + "CPF: 123.456.789-09");
    EXPECT_EQ(p.text("qrlTelefone"), "(011) 1234-5678");
    EXPECT_EQ(p.text("qrlFax"), "(011) 5555-4444");
    EXPECT_EQ(p.text("qrlPedido_Compra"), "Pedido de Compra: PC-77");
    EXPECT_EQ(p.texts("qrlItem"), QStringList({"Item: 001", "Item: 002", "Item: 003"})) << "every item, whatever its status";
    EXPECT_EQ(p.text("qrlQuantidade"), "Quantidade: 20,000 PCS");
    EXPECT_EQ(p.text("qrlPreco_Unitario"), "Preço Unitário: R$ 690,50000");
    EXPECT_EQ(p.text("qrdbQtde_Pecas"), "20");
    EXPECT_EQ(p.text("qrdbCodigo_Material"), "X1");
    // Only item 1 has a maximum thickness, 0.3. The other items still print the field, but empty,
    // so the list keeps three entries.
    EXPECT_EQ(p.texts("qrdbEspessura_Maximo_PV"), QStringList({"+ 0,30", "", ""}));
    EXPECT_EQ(p.texts("qrdbEspessura_Minimo_PV"), QStringList({"", "", ""}));
    EXPECT_EQ(p.texts("qrdbLargura_Minimo_PV").first(), "- 2,00");
    // Two entries for three items: item 3 has no deliveries and adds no text. Within a box the
    // lines run by date, one per delivery.
    EXPECT_EQ(p.texts("qrmDatas_Entrega"), QStringList({"10/02/2016 - 20,000 PCS", "05/02/2016 - 10,000 TON\n20/02/2016 - 10,000 TON"}))
        << "the third item's box is empty";
    EXPECT_EQ(p.texts("qrmComprimentos"), QStringList({"Compr: 3.000 - Qtde.Solic.: 10,000 PCS - Cod.Mat.Cliente: X1\n"
                                                       "Compr: 6.000 - Qtde.Solic.: 10,000 PCS - Cod.Mat.Cliente: X1-6"}))
        << "only the item with lengths shows the section";
    EXPECT_EQ(p.find("qrsBox_Comprimentos").size(), 1u);
    // Box heights: designed 41 units with up to two lines; the band at its minimum of 130.
    const auto caixas = p.find("qrsBox_Entrega");
    ASSERT_EQ(caixas.size(), 3u);
    // A box measures 14 units per line plus 13, so two lines give 28 + 13 = 41. The boxes with one
    // line and with none keep that height too.
    for (const auto *caixa : caixas)
        EXPECT_NEAR(caixa->rect.height(), 41 * TR::kUnidade, 0.01);
    EXPECT_EQ(p.text("qrlObs"), "*Obs: Para Tolerâncias Dimensionais não informadas, adotaremos a norma NBR 11888/11889.");
    EXPECT_EQ(p.text("qrlRepresentante"), "Representante: Carlos Menezes");
    EXPECT_TRUE(p.text("qrlData_Impressao").startsWith("Data de Impressão: "));
    // The detail bands follow each other: 130 units, then 130 plus the lengths section.
    const auto itens = p.find("qrlItem");
    // Item 1 takes its band of 130 units plus a lengths section of 13 + 2 * 14 = 41 for its two
    // lengths, 171 in all. The final 2 is added in page units and is not scaled by kUnidade.
    EXPECT_NEAR(itens[1]->rect.top() - itens[0]->rect.top(), (130 + 13 + 2 * 14) * TR::kUnidade + 2, 0.01);
    // Item 2 has no lengths, so the distance to item 3 is the bare band. Its two delivery lines
    // would need only 41 + 10 = 51 units, which leaves the minimum of 130 in force.
    EXPECT_NEAR(itens[2]->rect.top() - itens[1]->rect.top(), 130 * TR::kUnidade, 0.01);
}

TEST_F(Confirmacao, Relatorio_CaixaDeEntregasCresceComAsLinhas)
{
    // Seven more deliveries join the two of the fixture, giving item 2 nine lines. That is enough
    // to pass the minimum band: 9 * 14 + 13 + 10 = 149 against 130, where seven lines would need
    // only 121.
    session.server.exec(QStringLiteral("INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"
                                       " Quantidade_Pedida_Item_PV) VALUES (527, 2, '2016-03-05', 1), (527, 2, '2016-04-05', 1),"
                                       " (527, 2, '2016-05-05', 1), (527, 2, '2016-06-05', 1), (527, 2, '2016-07-05', 1),"
                                       " (527, 2, '2016-08-05', 1), (527, 2, '2016-09-05', 1)"));
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    escolher(w, 527);
    TR r(&w);
    const vx::report::PageModel modelo = relatorio(w, r);
    const Page &p = modelo.page(0);
    // Nine lines: memo 126, box 139, band 149 units.
    const auto caixas = p.find("qrsBox_Entrega");
    EXPECT_NEAR(caixas[1]->rect.height(), (9 * 14 + 13) * TR::kUnidade, 0.01);
    const auto itens = p.find("qrlItem");
    EXPECT_NEAR(itens[2]->rect.top() - itens[1]->rect.top(), (9 * 14 + 13 + 10) * TR::kUnidade, 0.01);
}

TEST_F(Confirmacao, Imprimir_VisualizaEGravaAEmissaoACadaImpressao)
{
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    escolher(w, 527);
    QTemporaryDir pasta;
    // The handler runs while the preview is open, so the model is inspected and exported there. It
    // then closes the preview by rejecting it, and the issue is recorded all the same.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &v) {
        EXPECT_TRUE(v.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(v.model().page(0).text("qrlNumero_Pedido"), QStringLiteral("CONFIRMAÇÃO DE PEDIDO DE VENDA Nro: 000527"));
        // What the preview's PDF export writes.
        EXPECT_EQ(vx::report::writePdf(v.model(), pasta.filePath("confirmacao.pdf")), 1);
        reject(v);
    });
    // Drops the commands recorded so far, so that the counts below cover only what printing sends.
    session.server.clearRecords();
    click(&w, "btnImprimir");
    modals.verify();
    QFile pdf(pasta.filePath("confirmacao.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    const QString texto = textoDoPdfConfirmacao(bytes);
    // The expected texts are written without blanks because the PDF reader above removes them.
    // That is why ACME runs straight into CNPJ.
    for (const char *titulo : {"CONFIRMAÇÃODEPEDIDODEVENDANro:000527", "DatadeEmissãodoPedido:01/02/2016", "Cliente:ACMECNPJ:11.222.333/0001-81",
                               "24Horas.", "*Obs:ParaTolerânciasDimensionaisnãoinformadas"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(titulo))) << titulo << "\n" << texto.left(400).toStdString();
    // Comparing with a one-entry list checks the exact text and also that the command was sent
    // just once.
    EXPECT_EQ(session.server.commandTexts().filter("update_vd_pedido_data_emissao_confirmacao"), QStringList({kComando527}));
    EXPECT_EQ(session.server.value("SELECT ID_Resp_Emissao_Confirmacao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527"), "1");
    // The date of issue is checked only for being present, while the responsible user must be the
    // 1 that the command carries.
    EXPECT_FALSE(session.server.value("SELECT Data_Emissao_Confirmacao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527").isEmpty());
    // Printing again records it again.
    modals.expect("ReportPreview", [](QWidget &v) { reject(v); });
    click(&w, "btnImprimir");
    modals.verify();
    // The records were not cleared between the two prints, so the total is 2.
    EXPECT_EQ(session.server.commandTexts().filter("update_vd_pedido_data_emissao_confirmacao").size(), 2);
}

TEST_F(Confirmacao, Imprimir_SemLinhas_NadaEEnviado)
{
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    // Order 530 is approved, so the search offers it, but it has no items and its report has no
    // lines.
    escolher(w, 530);
    EXPECT_EQ(w.editCliente->text(), "Depósito Sul");
    session.server.clearRecords();
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &v) {
        EXPECT_EQ(v.model().pageCount(), 1) << "printed even when empty";
        reject(v);
    });
    // The preview opens first expectations aside, and the user is also told there is nothing to
    // print. Both must occur, and the issue must stay unrecorded.
    messages.expect(Information, "Não há dados para Imprimir");
    click(&w, "btnImprimir");
    modals.verify();
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts().filter("update_vd_pedido_data_emissao_confirmacao").isEmpty());
}

TEST_F(Confirmacao, Relatorio_TerceiroDeEntregaIgualAoClienteDeixaALinhaVazia)
{
    // Makes ACME its own delivery party and turns it into a natural person, so one layout covers
    // both the empty delivery line and the CPF mask in the customer line.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Terceiro_Entrega = 500 WHERE ID_Pedido_Venda = 527;"
                                       "UPDATE PG_Terceiro SET Tipo_de_Pessoa = 'F', CNPJ_CPF = '39053344705' WHERE ID_Terceiro = 500"));
    TfrmVD_Confirmacao_Pedido w(&session.main());
    showWindow(&w);
    escolher(w, 527);
    TR r(&w);
    const vx::report::PageModel modelo = relatorio(w, r);
    const Page &p = modelo.page(0);
    EXPECT_TRUE(p.text("qrlTerceiro_Entrega").isEmpty());
    EXPECT_EQ(p.text("qrlCliente"), "Cliente: ACME" + QString(10, QLatin1Char(' ')) + "CPF: 390.533.447-05");
}

// Written without the Confirmacao fixture, whose constructor already grants the right. The refusal
// has to be seen before the grant.
TEST(ConfirmacaoDireitos, RegistroDaEmissao_SoComOMenuENoNomeDoProprioUsuario)
{
    ClientSession session(kConfirmacaoFixture, 1, 1);
    // True only if the server answers with a connection error that carries the missing-permission
    // text. An accepted command or an error with another text gives false, so a refusal for a
    // different reason doesn't pass.
    const auto recusado = [](const QString &comando) {
        try {
            Enviar_Comando_SVD(comando);
        } catch (const vx::ConnectionError &e) {
            return QString::fromUtf8(e.what()).contains(QStringLiteral("Você não tem Habilitação"));
        }
        return false;
    };
    EXPECT_TRUE(recusado(kComando527)) << "without the menu's grant";
    session.server.grant({"VD_Confirmacao_Pedido"});
    // The pattern includes the start of the closing tag, so only the responsible user changes from
    // 1 to 9 and the company, also 1, stays. The text is copied first because replace works in
    // place.
    EXPECT_TRUE(recusado(QString(kComando527).replace(QStringLiteral(">1</id_resp"), QStringLiteral(">9</id_resp"))))
        << "in another user's name";
    // Neither refused command may have written anything. This has to be checked before the
    // accepted one below fills the date.
    EXPECT_TRUE(session.server.value("SELECT Data_Emissao_Confirmacao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527").isEmpty());
    // The same command that was refused at the start now passes, with the grant as the only
    // difference. An empty answer means it was accepted.
    EXPECT_TRUE(Enviar_Comando_SVD(kComando527).isEmpty());
    EXPECT_EQ(session.server.value("SELECT ID_Resp_Emissao_Confirmacao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527"), "1");
}
