// The NF-e correction letter window: the lists by opener, a new letter (invoice choice with the
// pending check and numbering, the text clean-up and its minimum), finalisation, the approver's
// buttons and the print with its report.

#include "client/invoicing/UfrmFA_Nota_Fiscal_Carta_Correcao.h"
#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/UrptFA_Impressao_Evento_CCe.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1, user 1 (Ana, whose parent entity is Bruno, 7). Invoice 101 (authorised) has letter
// 1 being written by Ana; 102 (authorised and printed) letter 1 registered as its event 2 and
// letter 2 awaiting Ana's approval; 103 letter 1 approved; 104 none; 201 is company 2's.
const QString kCCeFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Entidade_Pai) VALUES
  (1, 'Ana Souza', 'ana', 'S', 7), (7, 'Bruno Lima', 'bruno', 'S', NULL);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais, Codigo_Estado) VALUES
  (50, 1, 'Metalurgica Sul Ltda', '11222333000181', 55, 41), (60, 1, 'Vandrelux Acos Planos Ltda', '12345678000195', 55, 35);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Codigo_Estado_na_Uniao) VALUES (55, 35, 'SP', 35), (55, 41, 'PR', 41);
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Vandrelux Acos Planos Ltda', 60);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Chave_Acesso_NFE, NFE_Tipo_de_Emissao, NFE_Numero_Protocolo_Autoriz, NFE_Data_Protocolo_Autoriz) VALUES
  (1, 101, 1, 50, 2, '2024-01-10', NULL, 1, NULL, NULL),
  (1, 102, 1, 50, 3, '2024-01-11', '35240112345678000195550010000001021000001029', 1, '135240000001021', '2024-01-11 09:00:00'),
  (1, 103, 1, 50, 2, '2024-01-12', NULL, 1, NULL, NULL),
  (1, 104, 1, 50, 2, '2024-01-13', NULL, 1, NULL, NULL),
  (2, 201, 2, 50, 2, '2024-01-13', NULL, 1, NULL, NULL);
INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
  VALUES (1, 102, 1, '110100', '135240000001021', '2024-01-11 09:00:00', 'Autorizado o uso da NF-e'),
         (1, 102, 2, '110110', '135240000001022', '2024-01-15 10:00:00', 'Carta de Correção registrada');
INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, Data_Inclusao, ID_Resp_Inclusao,
  ID_Status_Carta_Correcao, Descricao_Carta_Correcao, ID_Serie_NFe_Evento, ID_Nota_Fiscal_NFe_Evento, ID_NFe_Evento, Tipo_Evento,
  ID_Resp_Aprovacao) VALUES
  (1, 101, 1, '2024-01-14 08:00:00', 1, 1, 'Peso bruto correto 2.600 kg', NULL, NULL, NULL, NULL, 7),
  (1, 102, 1, '2024-01-14 08:00:00', 1, 3, 'Pedido do cliente OC-10940', 1, 102, 2, '110110', 7),
  (1, 102, 2, '2024-01-16 08:00:00', 7, 4, 'Marca dos volumes VANDRELUX ACOS', NULL, NULL, NULL, NULL, 1),
  (1, 103, 1, '2024-01-14 08:00:00', 1, 2, 'Transportadora correta Rodoviario Sul', NULL, NULL, NULL, NULL, 7),
  (2, 201, 1, '2024-01-14 08:00:00', 1, 1, 'Outra empresa, nao aparece', NULL, NULL, NULL, NULL, 7);
)");

// The \r is part of the message itself, splitting it into two lines, so the expected text has to
// carry it as well.
const char *const kCCePendente = "Existe um Evento de Carta de Correção Pendente para a NF-e informada.\rVerifique!!!";

// GoogleTest builds a new object of this class for each test, so the data, the access right and
// the fixed clock are set up again every time and a test may change rows freely.
class CartaCorrecao : public RegistroTeste {
protected:
    CartaCorrecao() : RegistroTeste(kCCeFixture)
    {
        session.server.grant({QStringLiteral("FA_Nota_Fiscal_Carta_Correcao")});
        // This instant lies after every date in the fixture, the latest being 16/01/2024, so
        // nothing stored there is in the future for the window.
        vx::setFixedNow(QDateTime(QDate(2024, 1, 20), QTime(14, 5, 0)));
    }
    // The fixed time is set through a free function and would outlive this object. Resetting it in
    // the destructor also covers a test that an ASSERT ends early.
    ~CartaCorrecao() override { vx::resetNow(); }

    // Opens the window with no selection from an opener, so it shows the company's general list.
    // The title check is an EXPECT: a wrong title fails the test, but the window is still
    // returned.
    std::unique_ptr<TfrmFA_Nota_Fiscal_Carta_Correcao> janela()
    {
        auto w = abrir<TfrmFA_Nota_Fiscal_Carta_Correcao>();
        EXPECT_EQ(w->windowTitle(), "Carta de Correção de NF-e");
        return w;
    }

    // Makes the letter `carta` of invoice `nota` current, with the series fixed at 1. A failed
    // ASSERT leaves only this helper, not the test that called it, so the test would then go on
    // with whatever row was current.
    static void irPara(TfrmFA_Nota_Fiscal_Carta_Correcao &w, int nota, int carta)
    {
        ASSERT_TRUE(w.cdsFA_Nota_Fiscal_Carta_Correcao.locate(QStringLiteral("ID_Serie;ID_Nota_Fiscal;ID_Carta_Correcao"),
                                                              {vx::Value(1), vx::Value(nota), vx::Value(carta)}));
    }

    // Gives the listed rows as "invoice/letter" in the order of the data set, for example "101/1".
    // The two columns are read separately and paired by index. The series is left out, as the
    // fixture's invoice numbers do not repeat between series.
    static QStringList chaves(TfrmFA_Nota_Fiscal_Carta_Correcao &w)
    {
        QStringList r;
        const QStringList notas = coluna(w.cdsFA_Nota_Fiscal_Carta_Correcao, QStringLiteral("ID_Nota_Fiscal"));
        const QStringList cartas = coluna(w.cdsFA_Nota_Fiscal_Carta_Correcao, QStringLiteral("ID_Carta_Correcao"));
        for (int i = 0; i < notas.size(); ++i)
            r << notas[i] + QLatin1Char('/') + cartas[i];
        return r;
    }

    // The invoice search answering invoice `nota` of series 1.
    static void escolherNota(Modals &modals, int nota)
    {
        // Call this before the click that opens the search, because it only queues the answer. The
        // number is captured by value: the handler runs after this function has returned.
        modals.expect<TfrmFA_Procura_Nota_Fiscal>("TfrmFA_Procura_Nota_Fiscal", [nota](TfrmFA_Procura_Nota_Fiscal &p) {
            EXPECT_TRUE(p.Seleciona_Capa);
            EXPECT_TRUE(p.Procura_Com_TreeView);
            // The result fields are filled before the window is accepted, so that whoever opened
            // it finds the selection in place once it closes.
            p.Item_Selecionado = true;
            p.ID_Serie_Selecionada = 1;
            p.ID_Nota_Fiscal_Selecionada = nota;
            accept(p);
        });
    }

    // Returns every status command sent since the test began, not just the latest. A test that
    // sends several has to remember the size beforehand and look at the tail.
    QStringList comandos() { return session.server.commandTexts(QStringLiteral("alterar_status_fa_carta_correcao")); }
};

// Builds the status command as the server should receive it, for series 1. It is compared as plain
// text, so the order of the elements counts as much as their values.
QString cceComando(int nota, int carta, int status)
{
    return QStringLiteral("<alterar_status_fa_carta_correcao><id_serie>1</id_serie><id_nota_fiscal>%1</id_nota_fiscal>"
                          "<id_carta_correcao>%2</id_carta_correcao><id_status_carta_correcao>%3</id_status_carta_correcao>"
                          "</alterar_status_fa_carta_correcao>")
        .arg(nota)
        .arg(carta)
        .arg(status);
}

} // namespace

TEST_F(CartaCorrecao, ListsTheCompanysOpenLetters_ByEventAndByApprover)
{
    auto w = janela();
    // Status decides what is listed here: 101/1 is in status 1, 102/2 in 4 and 103/1 in 2. Letter
    // 102/1 is in status 3 and stays out, and 201/1 belongs to company 2. The parentheses keep the
    // commas of the list from splitting the macro's arguments.
    EXPECT_EQ(chaves(*w), (QStringList{"101/1", "102/2", "103/1"}));
    w->reject();

    // The invoice window on the event 110110 of invoice 102; the pending-approvals button.
    Modals modals;
    // The expectation is queued before the window is opened, since the handler runs while it is
    // open and has to close it with reject.
    modals.expect<TfrmFA_Nota_Fiscal_Carta_Correcao>("TfrmFA_Nota_Fiscal_Carta_Correcao", [](TfrmFA_Nota_Fiscal_Carta_Correcao &j) {
        EXPECT_EQ(chaves(j), QStringList{"102/1"});
        j.reject();
    });
    // The selection is passed by property name on a plain QWidget, so a misspelt name would still
    // compile. Event 2 of invoice 102 is linked to letter 1, which is therefore listed although
    // its status 3 keeps it out of the general list.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"), &session.main(), [](QWidget &j) {
        j.setProperty("ID_Serie_Selecionada", 1);
        j.setProperty("ID_Nota_Fiscal_Selecionada", 102);
        j.setProperty("Tipo_Evento_Selecionado", QStringLiteral("110110"));
        j.setProperty("ID_NFe_Evento_Selecionado", 2);
    });
    modals.expect<TfrmFA_Nota_Fiscal_Carta_Correcao>("TfrmFA_Nota_Fiscal_Carta_Correcao", [](TfrmFA_Nota_Fiscal_Carta_Correcao &j) {
        EXPECT_EQ(chaves(j), QStringList{"102/2"});
        EXPECT_TRUE(j.btnAprovar->isEnabled());
        j.reject();
    });
    // Letter 102/2 is the only one of company 1 whose approver is user 1; the others name user 7.
    // The logged user is that approver, which is why the approve button is enabled as well.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"), &session.main(), [](QWidget &j) {
        j.setProperty("ID_Responsavel_Aprovacao_CCe_Selecionado", 1);
    });
    modals.verify();
}

// One insertion runs through most of this test: the refused invoice, the accepted one and the
// refused texts all happen in the edit that btnIncluir starts. The steps depend on one another and
// cannot be reordered.
TEST_F(CartaCorrecao, NewLetter_PendingInvoiceRefused_TextCleanedAndAtLeast15Characters)
{
    auto w = janela();
    vx::ClientDataSet &ds = w->cdsFA_Nota_Fiscal_Carta_Correcao;
    click(w->btnIncluir);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Resp_Aprovacao"))->asInteger(), 7) << "the user's parent entity";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Status_Carta_Correcao"))->asInteger(), 1);
    EXPECT_EQ(w->edtResp_Aprovacao->text(), "Bruno Lima");
    EXPECT_FALSE(w->reDescricao_Carta_Correcao->isReadOnly());

    Modals modals;
    // Letter 1 of invoice 103 is approved (status 2) but not registered, and that already counts
    // as pending.
    escolherNota(modals, 103);
    messages.expect(Information, kCCePendente);
    click(w->btnBuscar_Nota_Fiscal);
    messages.verify();
    modals.verify();
    // Status 3 ends the pending state. The change goes straight to the server, behind the window's
    // back, so the second choice succeeds only if the check is made again rather than remembered.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Carta_Correcao SET ID_Status_Carta_Correcao = 3 WHERE ID_Nota_Fiscal = 103"));
    escolherNota(modals, 103);
    click(w->btnBuscar_Nota_Fiscal);
    modals.verify();
    // Invoice 103 already has letter 1, so the new one is numbered 2.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Carta_Correcao"))->asInteger(), 2);

    // `gravado` does two jobs: it is the text expected in the table, and null marks a case that
    // must be refused. `digitado` holds UTF-8 because of the accented case.
    struct Caso {
        const char *digitado, *gravado; // gravado null: refused
    };
    // The first text has 16 characters as typed and would pass a check on the raw input, so it
    // shows that the minimum is measured after the clean-up. In the last one the accent is dropped
    // and the tab and the line break each become a space. It has to stay last, because a
    // successful save ends the edit.
    const Caso casos[] = {
        {"  Quatorze  car\t", nullptr},   // "Quatorze  car" after clean-up: 13
        {"Quatorze chars", nullptr},      // 14
        {"Raz\u00e3o\tsocial\rerrada", "Razao social errada"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        w->reDescricao_Carta_Correcao->setPlainText(QString::fromUtf8(k.digitado));
        if (!k.gravado)
            messages.expect(Information, "Descrição da Carta de Correção obrigatoriamente deve possuir no mínimo 15 caracteres.");
        click(w->btnconfirmar);
        messages.verify();
        EXPECT_EQ(w->Atualizacao_OK, k.gravado != nullptr);
        // A refusal must leave the editor writable, and the next case relies on that to type its
        // text without pressing another button.
        EXPECT_EQ(w->reDescricao_Carta_Correcao->isReadOnly(), k.gravado != nullptr);
    }
    // In SQL a null operand makes the whole concatenation null, so this comparison also shows that
    // none of the five columns was left empty.
    EXPECT_EQ(servidor("SELECT ID_Carta_Correcao || '|' || ID_Status_Carta_Correcao || '|' || ID_Resp_Inclusao || '|' || ID_Resp_Aprovacao"
                       " || '|' || Descricao_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao WHERE ID_Nota_Fiscal = 103 AND ID_Carta_Correcao = 2"),
              "2|1|1|7|Razao social errada");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Carta_Correcao"))->asInteger(), 2);

    // Fifteen characters are enough; the editor takes at most 1000.
    click(w->btnAlterar);
    // The limit belongs to the editor and holds for text set by code too: 1200 characters are cut
    // to 1000 before any save.
    w->reDescricao_Carta_Correcao->setPlainText(QString(1200, QLatin1Char('x')));
    EXPECT_EQ(w->reDescricao_Carta_Correcao->toPlainText().size(), 1000);
    // This is the lower bound exactly: 6 letters, a space and 8 letters make 15.
    w->reDescricao_Carta_Correcao->setPlainText(QStringLiteral("Quinze caracter"));
    click(w->btnconfirmar);
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT Descricao_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao WHERE ID_Nota_Fiscal = 103 AND ID_Carta_Correcao = 2"),
              "Quinze caracter");
}

TEST_F(CartaCorrecao, Finalising_NoSendsNothing_YesSendsStatus4AndTells)
{
    auto w = janela();
    irPara(*w, 101, 1);
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnAprovar->isEnabled());
    // The No answer comes first, while the command history is still empty, so isEmpty is enough to
    // show that nothing was sent.
    messages.expect(Confirmation, "Confirma a finalização deste Evento da Carta de Correção?", Answer::No);
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_TRUE(comandos().isEmpty());
    // One click has to show both messages, first the question and then the notice.
    messages.expect(Confirmation, "Confirma a finalização deste Evento da Carta de Correção?", Answer::Yes)
        .expect(Information, "Evento de Carta de Correção da NF-e será enviado a Secretaria da Fazenda do Estado após Aprovação do "
                             "Responsável\rAguarde retorno referente a solicitação.");
    click(w->btnFinalizar);
    messages.verify();
    // The whole history is compared, so this also shows that the Yes sent its command only once.
    EXPECT_EQ(comandos(), QStringList{cceComando(101, 1, 4)});
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Carta_Correcao.fieldByName(QStringLiteral("ID_Status_Carta_Correcao"))->asInteger(), 4);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnAprovar->isEnabled()) << "Bruno approves it, not Ana";
    // Both refusals are queued in the order of the two clicks below. Status 4 closes the letter to
    // changes and deletion even for the user who wrote it.
    messages.expect(Information, "Status da Carta de Correção não permite Alteração")
        .expect(Information, "Status da Carta de Correção não permite Exclusão");
    click(w->btnAlterar);
    click(w->btnExcluir);
    messages.verify();
}

TEST_F(CartaCorrecao, TheApproversButtons_EachAsksFirstAndSendsItsStatus)
{
    struct Caso {
        const char *botao, *pergunta;
        int status;
    };
    // Each button is paired with its question and the status it must send. Returning a letter puts
    // it back in status 1, the one in which it can be finalised again.
    const Caso casos[] = {
        {"btnAprovar", "Confirma a Aprovação deste Evento da Carta de Correção?", 2},
        {"btnReprovar", "Confirma a Reprovação deste Evento da Carta de Correção?", 5},
        {"btnDevolver", "Confirma a Devolução deste Evento da Carta de Correção?", 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.botao);
        // Each pass changes the letter, so it is put back to awaiting approval with no approval
        // date. This comes before the window is opened, so that its list loads the restored row.
        session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Carta_Correcao SET ID_Status_Carta_Correcao = 4, Data_Aprovacao = NULL "
                                           "WHERE ID_Nota_Fiscal = 102 AND ID_Carta_Correcao = 2"));
        const qsizetype antes = comandos().size();
        auto w = janela();
        irPara(*w, 102, 2);
        messages.expect(Confirmation, k.pergunta, Answer::No);
        click(w.get(), k.botao);
        messages.verify();
        EXPECT_EQ(comandos().size(), antes);
        messages.expect(Confirmation, k.pergunta, Answer::Yes);
        click(w.get(), k.botao);
        messages.verify();
        // The history grows from pass to pass. In the second one `antes` is 1 and mid(1) leaves
        // just the command of this click.
        EXPECT_EQ(comandos().mid(antes), QStringList{cceComando(102, 2, k.status)});
        // Only an approval stamps the date. The first three characters are enough to tell: an
        // approved letter reads "2|2024-..." and gives "2|2", while a rejected one gives "5|-".
        // COALESCE keeps a null date from making the whole text null.
        EXPECT_EQ(servidor("SELECT ID_Status_Carta_Correcao || '|' || COALESCE(Data_Aprovacao, '-') FROM FA_Nota_Fiscal_Carta_Correcao "
                           "WHERE ID_Nota_Fiscal = 102 AND ID_Carta_Correcao = 2")
                      .left(3),
                  QString::number(k.status) + (k.status == 2 ? "|2" : "|-"));
    }
}

TEST_F(CartaCorrecao, Print_OnlyARegisteredLetter_TheReportCarriesItsBlocks)
{
    auto w = janela();
    // Letter 103/1 is approved but not registered, so printing is refused at once, without the
    // question.
    irPara(*w, 103, 1);
    messages.expect(Information, "Status da Carta de Correção não permite a impressão!");
    click(w->btnImprimir);
    messages.verify();

    TrptFA_Impressao_Evento_CCe relatorio;
    // The last argument is the letter's number, not the event's: letter 1 of invoice 102 is
    // registered as event 2. The layout is read directly here, with no preview window.
    relatorio.Abrir(1, 102, 1);
    const vx::report::PageModel modelo = relatorio.qrpEvento_CCe.layout();
    // This is an ASSERT because the lines below read page 0.
    ASSERT_EQ(modelo.pageCount(), 1);
    const vx::report::Page &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"));
    EXPECT_TRUE(p.text("qrlCondicao_Uso").startsWith("A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o"));
    EXPECT_TRUE(p.text("qrlCondicao_Uso").endsWith("III - a data de emissao ou de saida."));
    EXPECT_EQ(p.text("qrdbTipo_de_Emissao"), QStringLiteral("Emissão Normal"));
    EXPECT_EQ(p.text("qrlAutorizada"), QStringLiteral("Autorizada"));
    EXPECT_EQ(p.text("qrdbDescricao_Carta_Correcao"), QStringLiteral("Pedido do cliente OC-10940"));
    // This must be the event's own protocol, ending in 1022, and not the invoice's authorisation
    // protocol, which ends in 1021.
    EXPECT_EQ(p.text("qrdbNumero_Protocolo_Evento"), QStringLiteral("135240000001022"));
    EXPECT_EQ(p.text("qrdbRazao_Social_Emitente"), QStringLiteral("Vandrelux Acos Planos Ltda"));
    // The recipient is in state 41 (PR) and the issuer in 35 (SP), so mixing up the two parties
    // would show here.
    EXPECT_EQ(p.text("qrdbSigla_Estado_Destinatario"), QStringLiteral("PR"));
    EXPECT_EQ(p.text("qrlRodape"), QStringLiteral("ESTA CARTA DE CORREÇÃO ELETRÔNICA PODERÁ SER CONSULTADA NO SITE DA SEFAZ"));

    // A registered letter from the event: the question, then the preview.
    Modals modals;
    modals.expect<TfrmFA_Nota_Fiscal_Carta_Correcao>("TfrmFA_Nota_Fiscal_Carta_Correcao", [&](TfrmFA_Nota_Fiscal_Carta_Correcao &j) {
        // These expectations are queued inside the handler, next to the click that meets them. The
        // preview is another modal window and has to be closed before the click can return.
        messages.expect(Confirmation, "Confirma a Impressão do Evento da Carta de Correção?", Answer::Yes);
        modals.expect("ReportPreview", [](QWidget &pv) { reject(pv); });
        click(j.btnImprimir);
        j.reject();
    });
    // The letter is reached through its event because, being registered, it does not appear in the
    // general list.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"), &session.main(), [](QWidget &j) {
        j.setProperty("ID_Serie_Selecionada", 1);
        j.setProperty("ID_Nota_Fiscal_Selecionada", 102);
        j.setProperty("Tipo_Evento_Selecionado", QStringLiteral("110110"));
        j.setProperty("ID_NFe_Evento_Selecionado", 2);
    });
    modals.verify();
    messages.verify();
}

TEST_F(CartaCorrecao, TheInvoiceWindowsEvent110110OpensItsLetters_AnotherEventNothing)
{
    // A small data set takes the place of the invoice window's event list, with just the four
    // fields that identify an event and its type.
    vx::ClientDataSet eventos(QStringLiteral("cdsEventos"));
    vx::declareFields(eventos, {{"ID_Serie", "Série", vx::FieldType::Integer},
                                {"ID_Nota_Fiscal", "NF", vx::FieldType::Integer},
                                {"ID_NFe_Evento", "Evento", vx::FieldType::Integer},
                                {"Tipo_Evento", "Tipo", vx::FieldType::String, 10}});
    eventos.createDataSet();
    eventos.appendRecord({vx::Value(1), vx::Value(102), vx::Value(1), vx::Value(QStringLiteral("110100"))});
    // The only row is the authorisation event, of type 110100. No window expectation has been
    // queued, so the call must return without opening one.
    Abrir_Cartas_Correcao_do_Evento(&session.main(), eventos); // no window expected

    // The appended row becomes the current one, and this time its type is 110110. It is event 2,
    // yet the window must list letter 1, the one linked to that event.
    eventos.appendRecord({vx::Value(1), vx::Value(102), vx::Value(2), vx::Value(QStringLiteral("110110"))});
    Modals modals;
    modals.expect<TfrmFA_Nota_Fiscal_Carta_Correcao>("TfrmFA_Nota_Fiscal_Carta_Correcao", [](TfrmFA_Nota_Fiscal_Carta_Correcao &j) {
        EXPECT_EQ(chaves(j), QStringList{"102/1"});
        j.reject();
    });
    Abrir_Cartas_Correcao_do_Evento(&session.main(), eventos);
    modals.verify();
}
