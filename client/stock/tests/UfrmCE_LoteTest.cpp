// The initial receipt window: the header steps and the invoice identity, the lot commands
// exactly as sent and what the server makes of them, removing, saving, leaving and labels.

#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inclui_Item.h"
#include "client/stock/UfrmCE_Lote.h"

#include "platform/format/Decimal.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Company 1 owns third party 100; supplier 7; series A in force (B ended); operation 11
// creates lots, 16 books onto existing ones; gate entry 3 is truck ABC1234 unloading.
// Earlier receipts of supplier 7 (in series B): invoice 55/1 of 05/01/2016 (lots 1 without
// certificate and 2), invoice 60/1 also received in goods receiving, invoice 70 without
// series (lots 4 and 5, series NULL and blank), invoice 80/1 with one lot.
const QString kReceiptFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (100, 1, 'Vandrelux Aços'), (7, 1, 'Usina Sul S.A.');
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES
  (1, 'B', '2010-01-01 00:00:00', '2011-12-31 23:59:59'), (1, 'A', '2012-01-01 00:00:00', NULL);
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial) VALUES
  (11, 1, '101', 'E', 'Compra Industrialização', 'N', 'S', 'S'), (16, 1, '124', 'E', 'Industrialização Efetuada', 'S', 'N', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Descr_Editavel_CadProduto) VALUES (10, 1, 1, 1, 'Bobina', 'BOBINA', 'S');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES (4, 1, 10, 'BOBINA 2,00', 'TON');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa) VALUES (1, 1, 'ABC1234');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida,
                              Data_Chegada) VALUES (3, 1, 1, 2, 'E', '2016-01-10 08:00:00');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Quantidade_Lote, ID_Fornecedor, Serie_NF_Recebimento,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, ID_PT_Entrada_Saida, Certif_Qualid_Acompanha,
                     Proprietario_Lote) VALUES
  (1, 'B', 1, 4, 4, 2, 7, '1', 55, '2016-01-05 00:00:00', 11, 3, 'N', 100),
  (1, 'B', 2, 4, 4, 3, 7, '1', 55, '2016-01-05 00:00:00', 11, 3, 'S', 100),
  (1, 'B', 3, 4, 4, 3, 7, '1', 60, '2016-01-05 00:00:00', 11, 3, 'S', 100),
  (1, 'B', 4, 4, 4, 3, 7, NULL, 70, '2016-01-05 00:00:00', 11, 3, 'S', 100),
  (1, 'B', 5, 4, 4, 3, 7, ' ', 70, '2016-01-05 00:00:00', 11, 3, 'S', 100),
  (1, 'B', 6, 4, 4, 3, 7, '1', 80, '2016-01-05 00:00:00', 11, 3, 'S', 100);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES (1, 'B', 6, '2016-01-05 00:00:00');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb)
  VALUES (1, 1, 7, '1', 60, '2016-01-05 00:00:00');
)");

// Shown while the header is being typed, for an invoice that already has lots. A test therefore
// queues the answer before it calls cabecalho; queued afterwards, it would come too late.
const QString kRestaurar = QStringLiteral("Nota fiscal encontrada! Deseja restaurar a mesma?");

// Each test works on one session against a test server loaded with the receipt fixture. Answers to
// message boxes and dialogs are queued first, and the click that raises them comes after, because
// the handler has to be in place when the dialog opens. Assertions then look at three sides: the
// widgets, the command texts sent and the rows in the database.
class RecebimentoInicial : public RegistroTeste {
protected:
    // This grant is what lets the insert commands through. SemDireito_ServidorRecusaAInclusao
    // takes it away again and gets the server's refusal instead.
    RecebimentoInicial() : RegistroTeste(kReceiptFixture) { session.server.grant({QStringLiteral("CE_Lote_Receb_Inicial")}); }

    // The caller owns the window. Some tests open several in turn on the same session, so rows and
    // recorded commands left by an earlier window are still there for the next one.
    std::unique_ptr<TfrmCE_Lote> abrir()
    {
        auto w = std::make_unique<TfrmCE_Lote>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Gate entry 3, supplier 7, then the invoice's date, series and number as typed.
    void cabecalho(TfrmCE_Lote &w, const QString &data, const QString &serie, const QString &numero)
    {
        // The fixture holds a single gate entry, so row 0 is entry 3. The double click stands for
        // the user's choice.
        modals.expect("TfrmProcura_PT_Entrada_Saida", [](QWidget &p) {
            auto *grade = find<vx::DBGrid>(&p, "dbgPT_Entrada_Saida");
            selectRow(grade, 0);
            doubleClickCurrent(grade);
        });
        click(&w, "btnProcura_PT_Entrada_Saida");
        // The supplier as the search hands it back once the user chose and confirmed it.
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) {
            // These two checks run while the search is open, so they test what the receipt window
            // set on it beforehand. After them the result fields are filled by hand and the dialog
            // is accepted without running a search.
            EXPECT_EQ(p.ID_Tipo_Terceiro_Padrao, 2);
            EXPECT_TRUE(p.Obrigatorio_Filtro_Por_CNPJ);
            p.ID_Terceiro_Selecionado = 7;
            p.Razao_Social_Terceiro_Selecionado = "Usina Sul S.A.";
            accept(p, QDialog::Accepted);
        });
        click(&w, "btnBuscar");
        modals.verify();
        // The series field starts disabled and opens once the gate entry and the supplier are
        // chosen. A failed ASSERT here leaves just this helper, not the calling test, which then
        // goes on with a half-filled header; look at the first failure reported.
        ASSERT_TRUE(w.edtSerie->isEnabled());
        // The date is typed as digits alone: 05/01/2016 goes in as 05012016. The copy is needed
        // because remove changes the string and data is const.
        replaceText(w.edtData_Emissao_NF, QString(data).remove(QLatin1Char('/')));
        leave(w.edtData_Emissao_NF);
        // With an empty series nothing is typed, but the field is still left, and that must be
        // enough to enable the number. Invoice 70 depends on this path.
        if (!serie.isEmpty())
            typeText(w.edtSerie, serie);
        leave(w.edtSerie);
        ASSERT_TRUE(w.edtNumero->isEnabled());
        typeText(w.edtNumero, numero);
        // Last step of the header. For an invoice already on file the window's messages have come
        // up by the time cabecalho returns, which is why callers verify them right after the call.
        leave(w.edtNumero);
    }

    // The item dialog filled as a user would leave it, confirmed.
    void item(const QString &quantidade, const std::function<void(TfrmCE_Inclui_Item &)> &mais = {})
    {
        // This only queues the answer; the dialog opens later, on the click on btnAdicionar. The
        // captures are by value for that reason: quantidade and mais are parameters that no longer
        // exist when the handler runs.
        modals.expect<TfrmCE_Inclui_Item>("TfrmCE_Inclui_Item", [=](TfrmCE_Inclui_Item &i) {
            // This description belongs to operation 11 of the fixture, the one that creates lots,
            // and 11 is the number that shows up in the insert command.
            escolher(i.cbTipo_Operacao, "Compra Industrialização");
            i.ID_Produto_Inicial = 4;
            i.ID_Qualidade_Produto = 5;
            // The quantity is given with a decimal point, whatever the window later sends: "1.5"
            // here becomes 1,5 in the command.
            i.edtQuantidade->setValue(vx::Decimal::fromString(quantidade));
            i.edtEspessura->setValue(vx::Decimal(2));
            i.edtLargura->setValue(vx::Decimal(1200));
            i.edtLote_Fornecedor->setText("U-1");
            // Index 1 is "Não": it reaches the server as N, and a receipt with such a lot makes
            // btnGravar open the e-mail notice.
            i.cboCertificado->setCurrentIndex(1);
            i.edtDescr_Lote->setText("BOBINA 2,00");
            // Runs after the defaults and before the confirmation, so a test can override a value
            // set above or add fields such as an existing lot or a purchase order.
            if (mais)
                mais(i);
            // The confirm button is not clicked, so the dialog's outcome is set by hand: the flag
            // first, then accept, which closes it.
            i.boolGravacao_Efetuada = true;
            i.accept();
        });
    }

    // A new receipt of invoice 1234/1 of 05/01/2016 holding one lot without certificate.
    std::unique_ptr<TfrmCE_Lote> notaComLoteSemCertificado()
    {
        // The order matters: the header enables btnAdicionar, item queues the dialog's answer, and
        // the click consumes it. The lot comes out as A000001, the number the notice tests look
        // for in the body.
        auto w = abrir();
        cabecalho(*w, "05/01/2016", "1", "1234");
        item("1");
        click(w.get(), "btnAdicionar");
        return w;
    }

    // Returns the full texts, in sending order, of the commands recorded so far or since the last
    // clearRecords. Matching on the whole opening tag keeps a name from catching a longer one that
    // starts the same way, as email_sender would with email_sender_externo.
    QStringList comandos(const QString &nome)
    {
        QStringList out;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith('<' + nome + '>'))
                out << c;
        return out;
    }

    // Today is 10/01/2016 for the whole test. The issue date limits are measured from it, and
    // series A, open since 2012, is the one in force.
    FixedClock clock{QDateTime(QDate(2016, 1, 10), QTime(9, 0))};
    Modals modals;
};

} // namespace

// Neither Escape nor close() may take the window away, as a receipt in progress would be left half
// done; leaving goes through btnSair, which has its own rules.
TEST_F(RecebimentoInicial, Criacao_SemBotaoFechar_EscNaoFecha_Registrada)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Recebimento Inicial de Notas Fiscais");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // The casts give the elements one common type. A braced list in a range-for has to deduce a
    // single type, and the widgets are of different classes.
    for (QWidget *desabilitado : {static_cast<QWidget *>(w->edtSerie), static_cast<QWidget *>(w->edtNumero),
                                  static_cast<QWidget *>(w->btnAdicionar), static_cast<QWidget *>(w->btnExcluir),
                                  static_cast<QWidget *>(w->btnGravar), static_cast<QWidget *>(w->edtRazao_Social)})
        EXPECT_FALSE(desabilitado->isEnabled()) << desabilitado->objectName().toStdString();
    pressKey(w.get(), Qt::Key_Escape);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(vx::WindowRegistry::instance().has("TfrmCE_Lote"));
}

// Follows one lot from insertion to change. The insert is compared as a whole text, so an element
// added, dropped or moved breaks the test, while the change command is checked in parts.
TEST_F(RecebimentoInicial, Inclusao_ComandoNaOrdem_ServidorCriaA000001_AlteracaoEnviaPedidoZero)
{
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "56");
    EXPECT_EQ(w->edtPlaca->text(), "ABC1234");
    ASSERT_TRUE(w->btnAdicionar->isEnabled());
    item("1.5");
    click(w.get(), "btnAdicionar");
    // How the dialog's values come out: 1.5 is written 1,5, certificate index 1 becomes N,
    // measures left alone go as 0 and blank texts as empty elements. There is no serie_lote or
    // id_lote, because the number of a new lot is given by the server, nor purchase order
    // elements, because none was chosen.
    ASSERT_EQ(comandos("inserir_nota_fiscal_ce_lote"),
              QStringList({"<inserir_nota_fiscal_ce_lote><id_empresa>1</id_empresa><tipo_operacao_entrada_saida>11</tipo_operacao_entrada_saida>"
                           "<id_produto_inicial>4</id_produto_inicial><id_qualid_material>5</id_qualid_material>"
                           "<certif_qualid_acompanha>N</certif_qualid_acompanha><id_fornecedor>7</id_fornecedor>"
                           "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>56</nota_fiscal_recebimento>"
                           "<numero_lote_fornecedor>U-1</numero_lote_fornecedor><quantidade_lote>1,5</quantidade_lote>"
                           "<id_resp_entrada_lote>1</id_resp_entrada_lote><espessura_lote>2</espessura_lote><largura_lote>1200</largura_lote>"
                           "<comprimento_lote>0</comprimento_lote><base_lote>0</base_lote><aba_lote>0</aba_lote><abinha_lote>0</abinha_lote>"
                           "<diametro_lote>0</diametro_lote><descricao_lote>BOBINA 2,00</descricao_lote><descr_compl_lote/>"
                           "<observacao_lote/><cod_tipo_revestimento/><id_pt_entrada_saida>3</id_pt_entrada_saida>"
                           "<id_proprietario_do_lote>100</id_proprietario_do_lote><volume_da_usina_mat_terceiros/>"
                           "<data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento></inserir_nota_fiscal_ce_lote>"}));
    // The fixture has no lot in series A, so the first one gets number 1, shown as the series plus
    // six digits: A000001. Lots 1 to 6 of series B do not count towards it.
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), QStringList({"A000001"}));
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Certificado_Acompanha"), QStringList({"Não"}));
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE Serie_Lote = 'A' AND ID_Lote = 1"), "1.5");
    EXPECT_TRUE(w->btnGravar->isEnabled());
    // With a lot booked the gate entry can no longer be exchanged, since that lot was already sent
    // with id_pt_entrada_saida 3.
    EXPECT_FALSE(w->btnProcura_PT_Entrada_Saida->isEnabled());

    // The same dialog serves the change. It must open with the lot's number locked and already
    // split into series A and number 1, which are the keys the change command carries.
    modals.expect<TfrmCE_Inclui_Item>("TfrmCE_Inclui_Item", [](TfrmCE_Inclui_Item &i) {
        EXPECT_EQ(i.btnConfirmar->text(), "Alterar");
        EXPECT_EQ(i.edtLote->text(), "A000001");
        EXPECT_FALSE(i.edtLote->isEnabled());
        EXPECT_EQ(i.cboCertificado->currentText(), "Não");
        EXPECT_EQ(i.Serie_Lote, "A");
        EXPECT_EQ(i.ID_Lote, 1);
        i.edtQuantidade->setValue(vx::Decimal(2));
        i.boolGravacao_Efetuada = true;
        i.accept();
    });
    doubleClickCurrent(w->dbgCE_Lote);
    const QStringList alteracoes = comandos("alterar_item_ce_lote");
    ASSERT_EQ(alteracoes.size(), 1);
    // Unlike the insert above, which leaves the purchase order out when there is none, the change
    // sends both order elements as 0. The protective type is left out in both.
    EXPECT_TRUE(alteracoes[0].contains("<id_pedido_compra>0</id_pedido_compra><id_pedido_compra_item>0</id_pedido_compra_item>"));
    EXPECT_TRUE(alteracoes[0].contains("<serie_lote>A</serie_lote><id_lote>1</id_lote>"));
    EXPECT_FALSE(alteracoes[0].contains("id_tipo_protetivo"));
    // The balance follows the corrected quantity and is not added to: 1.5 changed to 2 gives 2,
    // not 3.5.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE Serie_Lote = 'A' AND ID_Lote = 1"), "2");
}

// When the dialog names an existing lot, the insert command carries that lot's series and number,
// followed by the purchase order and its item. With seven digits the number needs no zeros in
// front, so the grid shows C1234567.
TEST_F(RecebimentoInicial, LoteExistente_EnviaSerieENumeroDoDialogo_ProtetivoEPedido)
{
    session.server.exec("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto) VALUES (1, 'C', 1234567, 4);");
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "56");
    item("3", [](TfrmCE_Inclui_Item &i) {
        // The visible text and the two key fields are set together, because the handler skips the
        // dialog's own lookup of the lot.
        i.edtLote->setText("C1234567");
        i.Serie_Lote = "C";
        i.ID_Lote = 1234567;
        i.ID_Pedido_Compra = 900;
        i.ID_Pedido_Compra_Item = 2;
    });
    click(w.get(), "btnAdicionar");
    const QStringList insercoes = comandos("inserir_nota_fiscal_ce_lote");
    ASSERT_EQ(insercoes.size(), 1);
    EXPECT_TRUE(insercoes[0].contains("<serie_lote>C</serie_lote><id_lote>1234567</id_lote>"
                                      "<id_pedido_compra>900</id_pedido_compra><id_pedido_compra_item>2</id_pedido_compra_item>"));
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), QStringList({"C1234567"}));
}

// A refusal must leave the grid open and empty rather than closed, so that the user can correct
// the item and add it again. No trace of invoice 56 may stay in the database.
TEST_F(RecebimentoInicial, InclusaoRecusada_MostraMensagem_RecarregaGrade)
{
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "56");
    item("0");
    messages.expect(Information, "A quantidade do lote deve ser maior que zero.");
    click(w.get(), "btnAdicionar");
    messages.verify();
    EXPECT_TRUE(w->cdsCE_Lote.active());
    EXPECT_TRUE(w->cdsCE_Lote.isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Nota_Fiscal_Recebimento = 56"), "0");
}

TEST_F(RecebimentoInicial, SemDireito_ServidorRecusaAInclusao)
{
    // The constructor has already granted the receipt's own right, so the grants are wiped before
    // the narrower one is given. The header can still be filled in this state; the refusal comes
    // with the insert.
    session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade;");
    session.server.grant({QStringLiteral("CE")}); // the stock menu itself: its windows read, none of its items writes
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "56");
    item("1");
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnAdicionar");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Nota_Fiscal_Recebimento = 56"), "0");
}

// The dates sit in pairs on either side of a limit. With the clock at 10/01/2016, 11/01 is one day
// too late and 10/01 still passes; 31/12/2013 is refused for its year and 01/01/2014, the next
// day, passes. The check runs on btnAdicionar, not while the header is typed.
TEST_F(RecebimentoInicial, DataDeEmissao_FuturaEAntiga_RecusadasAntesDoDialogo)
{
    struct Caso {
        QString data;
        QString mensagem; // empty: the dialog opens
    };
    const std::vector<Caso> casos = {{"11/01/2016", "Impossível Receber uma NF com data de emissão posterior a data atual"},
                                     {"10/01/2016", ""},
                                     {"31/12/2013", "Impossível Receber uma Nota Fiscal do ano de 2013"},
                                     {"01/01/2014", ""}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.data.toStdString());
        auto w = abrir();
        cabecalho(*w, caso.data, "1", "56");
        // An empty message means the date is accepted. The handler does nothing to the dialog, so
        // it ends unconfirmed and no lot is sent.
        if (caso.mensagem.isEmpty())
            modals.expect("TfrmCE_Inclui_Item", [](QWidget &) {});
        else
            messages.expect(Information, caso.mensagem);
        click(w.get(), "btnAdicionar");
        messages.verify();
        modals.verify();
        // The records are not cleared between the cases, so this also covers the ones before it.
        EXPECT_EQ(comandos("inserir_nota_fiscal_ce_lote").size(), 0);
    }
}

// What the window does with an invoice depends on what is on file: received in goods receiving
// (60), lots alone (55), or lots without a series (70). Every case ends either with the lots
// restored or with the header cleared.
TEST_F(RecebimentoInicial, IdentidadeDaNota_TabelaDeCasos)
{
    struct Caso {
        QString serie, numero;
        // Kept as a function, not as a text, because both the kind of message and the answer vary,
        // and they must be queued again for each case just before the header is typed.
        std::function<void(Messages &)> mensagens;
        QStringList lotes; // empty with the header cleared
        bool restaurada;
    };
    // 60/1 has a row in CO_Recebimento and is turned away without a question. 55/1 appears twice,
    // once for each answer. The empty series with 70 must find both lot 4, whose series is NULL,
    // and lot 5, whose series is a blank.
    const std::vector<Caso> casos = {
        {"1", "60",
         [](Messages &m) {
             m.expect(Information, "Já efetuado o Recebimento da Nota Fiscal. Alteração somente permitida no Recebimento de Materiais!");
         },
         {}, false},
        {"1", "55", [](Messages &m) { m.expect(Confirmation, kRestaurar, Answer::Yes); }, {"B000001", "B000002"}, true},
        {"1", "55", [](Messages &m) { m.expect(Confirmation, kRestaurar, Answer::No); }, {}, false},
        {"", "70", [](Messages &m) { m.expect(Confirmation, kRestaurar, Answer::Yes); }, {"B000004", "B000005"}, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE((caso.serie + "/" + caso.numero).toStdString());
        auto w = abrir();
        caso.mensagens(messages);
        cabecalho(*w, "05/01/2016", caso.serie, caso.numero);
        messages.verify();
        EXPECT_EQ(w->Restauracao_de_Recebimento(), caso.restaurada);
        // Refused by the window or by the user, the outcome is the same: date, series and number
        // are blank again and no lot can be added.
        if (caso.lotes.isEmpty()) {
            EXPECT_EQ(w->edtNumero->text(), "");
            EXPECT_EQ(w->edtSerie->text(), "");
            EXPECT_TRUE(w->edtData_Emissao_NF->isEmpty());
            EXPECT_FALSE(w->btnAdicionar->isEnabled());
        } else {
            EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), caso.lotes);
            // A restored receipt can be saved at once, without a change to its lots.
            EXPECT_TRUE(w->btnGravar->isEnabled());
        }
    }
}

// The reload is called directly with the number missing. It must give no rows, not the other lots
// of supplier 7, who has six in the fixture.
TEST_F(RecebimentoInicial, SemNumero_GradeVazia)
{
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "");
    w->Atualizar_Grade_de_Lotes();
    EXPECT_TRUE(w->cdsCE_Lote.isEmpty());
}

// Leaving depends on how the receipt began. A restored one has to be saved, so btnSair is refused
// and the window stays. A new one may be dropped after a question, and its lots are then undone on
// the server.
TEST_F(RecebimentoInicial, Sair_RestauradaRecusa_NovaDescartaOsLotesEFecha)
{
    {
        auto w = abrir();
        messages.expect(Confirmation, kRestaurar, Answer::Yes);
        cabecalho(*w, "05/01/2016", "1", "55");
        messages.expect(Information, "Não é permitido sair sem gravar quando se tratar de uma operação de Restauração");
        click(w.get(), "btnSair");
        messages.verify();
        EXPECT_TRUE(w->isVisible());
    }
    // Invoice 56 is not on file, so this window holds a new receipt and the header raises no
    // question.
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "56");
    // A lot the receipt created and one it was booked onto.
    session.server.exec(
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto_Inicial, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,"
        " Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, ID_PT_Entrada_Saida, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES"
        " (1, 'A', 50, 4, 7, '1', 56, '2016-01-05 00:00:00', 11, 3, NULL, NULL),"
        " (1, 'C', 9, 4, 7, '1', 56, '2016-01-05 00:00:00', 16, 3, 900, 1);"
        "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES (1, 'A', 50, '2016-01-10 00:00:00');");
    // The two lots went straight into the database, so the window learns of them only through this
    // reload. Leaving without it would find an empty grid.
    w->Atualizar_Grade_de_Lotes();
    ASSERT_EQ(w->cdsCE_Lote.recordCount(), 2);
    messages.expect(Confirmation, "Todos os dados serão perdidos! Deseja continuar?", Answer::Yes);
    click(w.get(), "btnSair");
    messages.verify();
    // The two lots are undone in different ways. A/50, under operation 11, is deleted with its
    // movement. C/9, under operation 16 with order 900, existed apart from this receipt, so it
    // stays and just loses its link to the invoice. One command of each kind is expected.
    EXPECT_EQ(comandos("excluir_nota_fiscal_ce_lote"),
              QStringList({"<excluir_nota_fiscal_ce_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>50</id_lote>"
                           "</excluir_nota_fiscal_ce_lote>"}));
    EXPECT_EQ(comandos("update_ce_lote_recebimento_inicial").size(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'A' AND ID_Lote = 50"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'C' AND Nota_Fiscal_Recebimento IS NULL"), "1");
}

// Invoice 80 has a single lot, so removing it would wipe out the restored invoice; that brings a
// second question after the usual one. Both need a yes before a command is sent.
TEST_F(RecebimentoInicial, Excluir_UnicoLoteRestaurado_PerguntaDuasVezes_GradeVaziaAvisa)
{
    auto w = abrir();
    messages.expect(Confirmation, kRestaurar, Answer::Yes);
    cabecalho(*w, "05/01/2016", "1", "80");
    messages.expect(Confirmation, "Deseja Excluir este Lote?", Answer::Yes)
        .expect(Confirmation, "Isto eliminará a Nota Fiscal restaurada do sistema. Confirma?", Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    // A no to the second question must stop everything: nothing sent, and the lot still in the
    // grid.
    EXPECT_EQ(comandos("excluir_nota_fiscal_ce_lote").size(), 0);
    EXPECT_EQ(w->cdsCE_Lote.recordCount(), 1);

    messages.expect(Confirmation, "Deseja Excluir este Lote?", Answer::Yes)
        .expect(Confirmation, "Isto eliminará a Nota Fiscal restaurada do sistema. Confirma?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // The records were not cleared, so one command in total also shows that the first, declined
    // attempt sent nothing.
    EXPECT_EQ(comandos("excluir_nota_fiscal_ce_lote").size(), 1);
    EXPECT_TRUE(w->cdsCE_Lote.isEmpty());

    // With the grid empty the button answers with a notice and skips both questions.
    messages.expect(Information, "Não Existem dados a serem excluídos.");
    click(w.get(), "btnExcluir");
    messages.verify();
    // Once all its lots are gone, "Sair" closes without asking.
    click(w.get(), "btnSair");
    EXPECT_FALSE(w->isVisible());
}

// The lot of invoice 80 came with its certificate and nothing was changed, so saving opens no
// notice dialog and does not even ask the server who is in charge.
TEST_F(RecebimentoInicial, Gravar_RestauradaComCertificadoSemAlteracao_GravaSemAviso)
{
    auto r = abrir();
    messages.expect(Confirmation, kRestaurar, Answer::Yes);
    cabecalho(*r, "05/01/2016", "1", "80");
    messages.expect(Information, "Itens gravados com sucesso!");
    click(r.get(), "btnGravar");
    messages.verify();
    EXPECT_TRUE(comandos("retornar_resp_mat_sem_certificado").isEmpty());
    EXPECT_EQ(r->edtRazao_Social->text(), "");
    EXPECT_EQ(r->edtPlaca->text(), "");
    EXPECT_FALSE(r->btnGravar->isEnabled());
    // Saving resets the supplier to 0 and blanks the plate text, but the id of the gate entry
    // survives. A blank edtPlaca therefore does not mean that no entry is chosen.
    EXPECT_EQ(r->ID_Terceiro, 0);
    EXPECT_EQ(r->ID_PT_Entrada_Saida, 3) << "the gate entry stays the current one";
    EXPECT_TRUE(r->btnProcura_PT_Entrada_Saida->isEnabled());
}

// The labels are requested by the invoice's identity (issue date, series, number and supplier),
// not lot by lot: one command covers both lots of invoice 55.
TEST_F(RecebimentoInicial, Etiquetas_PedemALotesDaNotaDoFornecedor)
{
    // The request goes to another module, SPR, so its reply is supplied here before the window
    // asks.
    session.server.reply("SPR", "gerar_etiquetas", "<gerar_etiquetas/>");
    auto w = abrir();
    messages.expect(Confirmation, kRestaurar, Answer::Yes);
    cabecalho(*w, "05/01/2016", "1", "55");
    messages.expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::Yes);
    click(w.get(), "btnImprimir_Etiquetas");
    messages.verify();
    const QStringList pedidos = comandos("gerar_etiquetas");
    ASSERT_EQ(pedidos.size(), 1);
    // The text compared stops right after the date, without the closing tag, so whatever may
    // follow the date within the element is left open.
    EXPECT_TRUE(pedidos[0].contains("<data_emissao_nf_recebimento>05/01/2016"));
    EXPECT_TRUE(pedidos[0].contains("<serie_nf_recebimento>1</serie_nf_recebimento>"));
    EXPECT_TRUE(pedidos[0].contains("<nota_fiscal_recebimento>55</nota_fiscal_recebimento>"));
    EXPECT_TRUE(pedidos[0].contains("<id_terceiro>7</id_terceiro>"));
}


// ---------------------------------------------------------------- notice of material without certificate

namespace {

// The company's own record among the third parties, the users the notice goes to (20 is in
// charge; 21 has only a login) and the company's parameter naming user 20.
const QString kUsuariosAviso = QStringLiteral(R"(
UPDATE PG_Terceiro SET Nome_Fantasia = 'Vandrelux Matriz' WHERE ID_Terceiro = 100;
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo) VALUES
  (1, 'Usuário de Teste', 'teste', 'S', 'teste@vx.example'), (20, 'Quitéria Qualidade', 'quiteria', 'S', 'quiteria@vx.example'),
  (21, 'Rui Recebimento', 'rui', 'S', NULL), (22, 'Sara Compras', 'sara', 'S', 'sara@vx.example');
INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado) VALUES (1, 20);
)");

// Two lots of invoice 1234/1: a 40-character description without certificate and a
// 35-character one, with a seven-digit lot number, with certificate.
const QString kDoisLotes = QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,
                     Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, ID_PT_Entrada_Saida,
                     Certif_Qualid_Acompanha, Numero_Lote_Fornecedor, Proprietario_Lote) VALUES
  (1, 'A', 1, 4, 4, 'CHAPA LAMINADA A QUENTE 3,00 X 1200 X 30', 12345.678, 7, '1', 1234, '2016-01-05 00:00:00', 11, 3, 'N', 'U-12', 100),
  (1, 'A', 1234567, 4, 4, 'BOBINA ZINCADA 0,50 X 1000 MM Z 275', 2, 7, '1', 1234, '2016-01-05 00:00:00', 11, 3, 'S', 'US-90417-X', 100);
)");

// The rule is as wide as the table: columns of 9, 35, 7, 11, 11 and 8 characters make 81, and the
// 7 bars bring it to 88. Changing a column means changing this width and the title too. Lines end
// in a bare carriage return.
const QString kRegua = QString(88, QLatin1Char('-')) + QStringLiteral("\r");
const QString kTitulo = QStringLiteral("|  Lote   |              Produto              |Unidade|Quantidade |Lote Forn. |Certif. |\r");
const QString kFaltaResponsavel =
    QStringLiteral("Falta o registro no sistema do responsável pelo recebimento de materiais sem certificado de qualidade!");

// The outgoing e-mail commands in order: command, addressee, subject, body, HTML.
QList<QStringList> emailsEnviados(TestServer &server)
{
    // Each row holds four texts. The two commands name their elements differently, and the fourth
    // text is not the same thing in both: formato_html for email_sender_externo,
    // envio_de_email_forcado for email_sender. That is why the expected lists end in "N" or in
    // "0".
    QList<QStringList> out;
    for (const RecordedCommand &c : server.commands()) {
        QDomDocument doc;
        doc.setContent(c.input);
        const QDomElement raiz = doc.documentElement();
        if (raiz.tagName() == QLatin1String("email_sender_externo"))
            out << QStringList{raiz.tagName(), raiz.firstChildElement("to_adress").text(), raiz.firstChildElement("assunto").text(),
                               raiz.firstChildElement("formato_html").text()};
        else if (raiz.tagName() == QLatin1String("email_sender"))
            out << QStringList{raiz.tagName(), raiz.firstChildElement("toadress_list").text(), raiz.firstChildElement("subject").text(),
                               raiz.firstChildElement("envio_de_email_forcado").text()};
    }
    return out;
}

} // namespace

// Pins the body character by character. Texts are centred with the odd space on the right, as U-12
// in 11 characters gets 3 before and 4 after. The 40-character description is cut to 35, losing "
// X 30". 12345.678 is written 12.345,678, right-aligned with one space after it.
TEST_F(RecebimentoInicial, Aviso_CorpoDeDoisLotes_TextoExato)
{
    session.server.exec(kUsuariosAviso);
    auto w = abrir();
    cabecalho(*w, "05/01/2016", "1", "1234");
    // Inserted after the header is typed. Had the lots been there before, invoice 1234 would count
    // as known and the window would ask whether to restore it.
    session.server.exec(kDoisLotes);
    w->Atualizar_Grade_de_Lotes();
    ASSERT_EQ(w->cdsCE_Lote.recordCount(), 2);
    const QString esperado =
        QStringLiteral("\rEmpresa      : Vandrelux Matriz\rFornecedor   : Usina Sul S.A.\rSérie NF     : 1\rNúmero NF    : 1234\r\r") + kRegua
        + kTitulo + kRegua
        + QStringLiteral("| A000001 |CHAPA LAMINADA A QUENTE 3,00 X 1200|  TON  |12.345,678 |   U-12    |  Não   |\r")
        + QStringLiteral("|A1234567 |BOBINA ZINCADA 0,50 X 1000 MM Z 275|  TON  |     2,000 |US-90417-X |  Sim   |\r") + kRegua;
    EXPECT_EQ(w->Corpo_EMail_Material_sem_Certificado(), esperado);
    // Split at the returns, pieces 0 to 5 are the leading blank, the four heading lines and
    // another blank, and 6 is the first rule. Pieces 7 to 11 are the title, the second rule, the
    // two lots and the closing rule, and these must line up at 88.
    for (const QString &linha : esperado.split('\r').mid(7, 5))
        EXPECT_EQ(linha.size(), 88) << linha.toStdString();
    EXPECT_EQ(w->Assunto_EMail_Material_sem_Certificado(), "Ref. NF Série: 1 e nº: 1234 , sem Certificado de Qualidade");
}

TEST_F(RecebimentoInicial, Aviso_NovaNota_DialogoFixoEDestinatariosNaOrdem)
{
    session.server.exec(kUsuariosAviso);
    auto w = notaComLoteSemCertificado();
    // The body is taken before saving, which empties the grid. The records are cleared after it,
    // so the lists below hold just what the save sends.
    const QString corpo = w->Corpo_EMail_Material_sem_Certificado();
    session.server.clearRecords();
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &m) {
        EXPECT_EQ(m.editAssunto_EMail->text(), "Ref. NF Série: 1 e nº: 1234 , sem Certificado de Qualidade");
        // The addressee is shown by login, while the mail itself goes to the external address on
        // record.
        EXPECT_EQ(m.richEMail_Para->toPlainText(), "quiteria");
        // Subject and main addressee are fixed for the user; the copy and the remark remain open.
        EXPECT_FALSE(m.editAssunto_EMail->isEnabled());
        EXPECT_FALSE(m.richEMail_Para->isEnabled());
        EXPECT_FALSE(m.btnMail_Para->isEnabled());
        EXPECT_TRUE(m.btnMail_Com_Copia->isEnabled());
        EXPECT_TRUE(m.richObservacao_Finalizado->isEnabled());
        EXPECT_TRUE(m.richObservacao_Finalizado->toPlainText().contains("| A000001 |BOBINA 2,00"));
        m.chek_ComCopiaOculta->setChecked(true);
        // Both lists take user ids, not addresses: 21 and 22 are turned into a login and an e-mail
        // address when the mails go out.
        m.Vetor_E_Mail_Para = QStringList{"21"};
        m.Vetor_Email_ComCopia = QStringList{"22"};
        click(&m, "btnEnviar");
    });
    messages.expect(Information, "Itens gravados com sucesso!");
    click(w.get(), "btnGravar");
    messages.verify();
    modals.verify();
    const QString assunto = QStringLiteral("Ref. NF Série: 1 e nº: 1234 , sem Certificado de Qualidade");
    // The order is part of the check: the session's own user, then 21, then the copy to 22, and
    // the person in charge last. User 21 has no external address, so that one goes by login
    // through email_sender; the other three go through email_sender_externo.
    EXPECT_EQ(emailsEnviados(session.server),
              (QList<QStringList>{{"email_sender_externo", "teste@vx.example", assunto, "N"},
                                  {"email_sender", "rui", assunto, "0"},
                                  {"email_sender_externo", "sara@vx.example", assunto, "N"},
                                  {"email_sender_externo", "quiteria@vx.example", assunto, "N"}}));
    // One save asks for the person in charge twice, which is why a missing one is also reported
    // twice in Aviso_SemResponsavel.
    EXPECT_EQ(comandos("retornar_resp_mat_sem_certificado"),
              QStringList(2, "<retornar_resp_mat_sem_certificado><id_empresa>1</id_empresa></retornar_resp_mat_sem_certificado>"));
    // The outbox keeps the body with its carriage returns (command values travel trimmed).
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VX_EMail_Saida"), "4");
    // Makes sure the body really starts with a return, so that the trimmed comparison below has
    // something to cut: outer returns are lost on the way, inner ones survive.
    ASSERT_TRUE(corpo.startsWith("\rEmpresa      : Vandrelux Matriz\r"));
    EXPECT_EQ(servidor("SELECT Corpo FROM VX_EMail_Saida WHERE Para = 'quiteria@vx.example'"), corpo.trimmed());
    EXPECT_EQ(servidor("SELECT Comando FROM VX_EMail_Saida WHERE Para = 'rui'"), "email_sender");
    EXPECT_TRUE(w->cdsCE_Lote.isEmpty());
}

// Cancelling the notice cancels the save itself: no success message is expected, nothing is
// mailed, and the lot, the number and btnGravar stay as they were for another try.
TEST_F(RecebimentoInicial, Aviso_DialogoCancelado_NadaEnviadoReciboFica)
{
    session.server.exec(kUsuariosAviso);
    auto w = notaComLoteSemCertificado();
    session.server.clearRecords();
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) { click(&m, "btnCancelar"); });
    click(w.get(), "btnGravar");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(emailsEnviados(session.server).isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VX_EMail_Saida"), "0");
    EXPECT_EQ(w->cdsCE_Lote.recordCount(), 1);
    EXPECT_EQ(w->edtNumero->text(), "1234");
    EXPECT_TRUE(w->btnGravar->isEnabled());
}

// Without a person in charge the notice is addressed to the login "supervisor", and the save still
// goes through. The warning comes twice, ahead of the success message.
TEST_F(RecebimentoInicial, Aviso_SemResponsavel_AvisaDuasVezesEUsaSupervisor)
{
    struct Caso {
        const char *nome;
        std::function<void(TestServer &)> preparar;
    };
    const std::vector<Caso> casos = {
        {"sem parametro", [](TestServer &s) { s.exec("DELETE FROM PG_Parametro;"); }},
        // A reply that is not empty but names no login counts as the empty reply.
        {"resposta sem login", [](TestServer &s) {
             s.exec(kUsuariosAviso);
             // A reply set for this command takes the place of the real answer, which would have
             // named user 20 through the parameter inserted just above.
             s.reply("SCE", "retornar_resp_mat_sem_certificado",
                     "<retornar_resp_mat_sem_certificado><outro>x</outro></retornar_resp_mat_sem_certificado>");
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.preparar(session.server);
        auto w = notaComLoteSemCertificado();
        messages.expect(Information, kFaltaResponsavel);
        modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
            EXPECT_EQ(m.richEMail_Para->toPlainText(), "supervisor");
            click(&m, "btnEnviar");
        });
        messages.expect(Information, kFaltaResponsavel).expect(Information, "Itens gravados com sucesso!");
        click(w.get(), "btnGravar");
        messages.verify();
        modals.verify();
        // No user "supervisor" here: nobody to mail.
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM VX_EMail_Saida"), "0");
        // The cases share one server. Without this the next one would find invoice 1234 on file
        // and meet the restore question, and its lot would not start again from A000001. The users
        // go too, because a case may insert the same ids.
        session.server.exec("DELETE FROM CE_Lote WHERE Serie_Lote = 'A'; DELETE FROM CE_Lote_Saldo WHERE Serie_Lote = 'A';"
                            "DELETE FROM CE_Movimento_Lote WHERE Serie_Lote = 'A'; DELETE FROM CA_Entidade; DELETE FROM PG_Parametro;");
    }
}

// Changing an invoice that was already notified sends a correction, with another subject and an
// opening line that withdraws the earlier mails. The second half empties the invoice, which must
// still be reported on saving.
TEST_F(RecebimentoInicial, Aviso_RestauradaNotificada_DesconsiderarEEsvaziada)
{
    session.server.exec(kUsuariosAviso);
    auto w = abrir();
    messages.expect(Confirmation, kRestaurar, Answer::Yes);
    cabecalho(*w, "05/01/2016", "1", "55");
    // Notified when first saved (a lot without certificate): the notice of a change opens so.
    const QString corpo = w->Corpo_EMail_Material_sem_Certificado();
    // Of the three returns, two close the withdrawal line and the third is the one the normal body
    // starts with.
    EXPECT_TRUE(corpo.startsWith("Favor desconsiderar e-mails anteriores que referenciam os dados desta nota fiscal:\r\r\rEmpresa      : "));
    // The fixture gives these lots neither a description nor a supplier's lot number. The first
    // column then shows the text of product 4, padded to 35, and the second stays blank.
    EXPECT_TRUE(corpo.endsWith(kRegua + "| B000001 |BOBINA 2,00                        |  TON  |     2,000 |           |  Não   |\r"
                               "| B000002 |BOBINA 2,00                        |  TON  |     3,000 |           |  Sim   |\r" + kRegua))
        << corpo.toStdString();
    EXPECT_EQ(w->Assunto_EMail_Material_sem_Certificado(), "Ref. Alteração da NF Série: 1 e nº: 55");

    // Both lots removed: the notice says the invoice is gone.
    messages.expect(Confirmation, "Deseja Excluir este Lote?", Answer::Yes);
    click(w.get(), "btnExcluir");
    // The first removal asked once, as another lot remained. This one takes the last lot and gets
    // the extra question about the whole invoice.
    messages.expect(Confirmation, "Deseja Excluir este Lote?", Answer::Yes)
        .expect(Confirmation, "Isto eliminará a Nota Fiscal restaurada do sistema. Confirma?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    ASSERT_TRUE(w->cdsCE_Lote.isEmpty());
    session.server.clearRecords();
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
        EXPECT_EQ(m.editAssunto_EMail->text(), "Ref. Alteração da NF Série: 1 e nº: 55");
        click(&m, "btnEnviar");
    });
    messages.expect(Information, "Itens gravados com sucesso!");
    // btnGravar works on an empty grid here: the removal of a restored invoice still has to be
    // announced.
    click(w.get(), "btnGravar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Para FROM VX_EMail_Saida"), "quiteria@vx.example");
    EXPECT_EQ(servidor("SELECT Assunto FROM VX_EMail_Saida"), "Ref. Alteração da NF Série: 1 e nº: 55");
    // With no lots left the table is replaced by two closing lines saying that the invoice was
    // restored and removed. The opening and the heading are those of a normal correction.
    EXPECT_EQ(servidor("SELECT Corpo FROM VX_EMail_Saida"),
              "Favor desconsiderar e-mails anteriores que referenciam os dados desta nota fiscal:\r\r"
              "\rEmpresa      : Vandrelux Matriz\rFornecedor   : Usina Sul S.A.\rSérie NF     : 1\rNúmero NF    : 55\r\r"
              "Favor desconsiderar e-mails anteriores recebidos da Nota Fiscal em questão, \r"
              "pois a mesma foi restaurada e excluída do sistema.");
}

// ---------------------------------------------------------------- receipt record

TEST_F(RecebimentoInicial, RegistroDeEntrada_SemCamposOuSemLotesAvisa_ComLotesVisualizaMaximizado)
{
    // The report prints Nome_Fantasia, which the fixture leaves out, and not Razao_Social; without
    // these updates the supplier and owner lines would have no name to show.
    session.server.exec("UPDATE PG_Terceiro SET Nome_Fantasia = 'Usina Sul' WHERE ID_Terceiro = 7;"
                        "UPDATE PG_Terceiro SET Nome_Fantasia = 'Vandrelux' WHERE ID_Terceiro = 100;");
    auto w = abrir();
    // Two refusals come before a preview: here the header is still blank, and further down it is
    // complete but invoice 56 has no lots.
    messages.expect(Information, "Obrigatório informar todos os campos para emissão do Registro de Entrada");
    click(w.get(), "btnImprimir_Registro_de_Entrada");
    messages.verify();

    cabecalho(*w, "05/01/2016", "1", "56");
    messages.expect(Information, "Não existem informações a serem impressas com os parâmetros informados");
    click(w.get(), "btnImprimir_Registro_de_Entrada");
    messages.verify();
    // Destroys the first window before the next one opens on the same session.
    w.reset();

    // An invoice without series: its lots of series null and blank.
    auto r = abrir();
    messages.expect(Confirmation, kRestaurar, Answer::Yes);
    cabecalho(*r, "05/01/2016", "", "70");
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(p.cbZoom->currentText(), "Largura da página");
        const vx::report::Page &pagina = p.model().page(0);
        // Both lots must be printed although one has a NULL series and the other a blank one.
        EXPECT_EQ(pagina.texts("qrdbNumero_Lote"), QStringList({"B000004", "B000005"}));
        // The number is padded to six digits, 70 becoming 000070, and the total below is the sum
        // of the two lots, 3 + 3, with three decimals.
        EXPECT_EQ(pagina.text("qrlNota_Fiscal"), "Nota Fiscal: 000070");
        EXPECT_EQ(pagina.text("qrlFornecedor_Lote"), "Fornecedor: Usina Sul");
        EXPECT_EQ(pagina.text("qrlProprietario_Lote"), "Proprietário Lote: Vandrelux");
        EXPECT_EQ(pagina.text("qrlPEso_Total_Liquido"), "Peso Total Líquido: 6,000");
    });
    click(r.get(), "btnImprimir_Registro_de_Entrada");
    modals.verify();
    // The total comes from its own query, whose text is compared down to the spaces. Two
    // conditions matter: the date range runs to 23:59:59, so a time within the day does not drop a
    // lot, and the series test accepts NULL as well as blanks, matching the lots listed.
    EXPECT_TRUE(comandos("select_generico_sce").join("").contains(
        "Select IsNull(Sum(Quantidade_Lote), 0) as Peso_Total  From CE_Lote A Where A.ID_Empresa = 1   and A.ID_Fornecedor = 7"
        "   and A.Data_Emissao_NF_Recebimento Between '20160105' and '20160105 23:59:59'"
        "   and (A.Serie_NF_Recebimento Is Null or LTrim(RTrim(A.Serie_NF_Recebimento)) = '')   and A.Nota_Fiscal_Recebimento = 70"));
}
