// Warehouse transfer requests: the lot choice from the balance tree and its refusals, the
// destination and justification checks, one open request per lot, the finalisation under the
// wait window (and the server's refusal shown), concluded requests kept from changes, the
// reloads that keep an edited request listed, the filter dialog and the statuses register.

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Solicitacao_Transf_Almoxarifado.h"
#include "client/stock/UfrmCE_Status_Solicitacao_Transf_Almoxarifado.h"
#include "client/stock/UfrmProcura_CE_Solicitacao_Transf_Almoxarifado.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/ServerCore.h"

#include <QLineEdit>
#include <QPushButton>

#include <tuple>

using namespace vx::test;

namespace {

// Third party 7 holds, in company 1: A000010 alone in warehouse 3 (cost 100,4567), A000011 split
// between warehouses 1 and 4, A000012 alone in warehouse 4, A000013 in warehouse 3 with the
// open request 4 to warehouse 9, and A000014, whose request 5 (1 to 4) is concluded. A000099
// has no balance. Request 6 of company 2 is never listed.
const QString kTransferenciaFixture = QStringLiteral(R"(
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES
  (1, 'Matéria-Prima'), (2, 'Em Processo'), (3, 'Estoque'), (4, 'Matéria-Prima Reservada'), (8, 'Sobras'),
  (9, 'Venda Futura'), (10, 'Terceiros');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (7, 1, 'Vandrelux', 'Vandrelux Aços Ltda');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Carlos Almoxarife', 'carlos');
INSERT INTO CE_Status_Solicitacao_Transf_Almoxarifado (ID_Status_Solic_Transf_Almox, Descricao_Status) VALUES
  (1, 'Aberta'), (2, 'Concluída');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 10, 'CHAPA', 100.4567), (1, 'A', 11, 'BOBINA', 4300), (1, 'A', 12, 'BOBINA', 4200), (1, 'A', 13, 'CHAPA', NULL),
  (1, 'A', 14, 'BOBINA', 4100);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 10, 3, 7, 5.25), (1, 'A', 11, 1, 7, 8), (1, 'A', 11, 4, 7, 4.12), (1, 'A', 12, 4, 7, 3),
  (1, 'A', 13, 3, 7, 2.5), (1, 'A', 14, 4, 7, 1);
INSERT INTO CE_Solicitacao_Transf_Almoxarifado (ID_Solicitacao_Transf_Almox, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado,
  ID_Terceiro, Quantidade_da_Transferencia, Custo_Unitario_do_Lote, Justificativa_da_Transferencia, ID_Almoxarifado_Destino,
  Data_Inclusao, ID_Resp_Inclusao, ID_Status_Solic_Transf_Almox) VALUES
  (4, 1, 'A', 13, 3, 7, 2.5, 0, 'Venda programada', 9, '2024-04-10 09:00:00', 5, 1),
  (5, 1, 'A', 14, 1, 7, 1, 4100, 'Reserva do cliente', 4, '2024-04-08 15:30:00', 5, 2),
  (6, 2, 'A', 13, 3, 7, 2.5, 0, 'Da filial', 8, '2024-04-10 09:00:00', 5, 1);
)");

// The exact finalise command for request 4. It is compared with what the window sends and is also
// sent directly in the test of the rights.
const QString kFinalizar4 = QStringLiteral(
    "<finalizar_solicitacao_transf_almoxarifado><id_solicitacao_transf_almox>4</id_solicitacao_transf_almox>"
    "</finalizar_solicitacao_transf_almoxarifado>");

// What the balance tree hands back.
struct LoteEscolhido {
    // The defaults describe a lot that is accepted: A000010, alone in warehouse 3 with 5.25 and
    // nothing reserved. Cases name only what differs. Designated initialisers must follow the
    // order of declaration, so moving a field here breaks those that name several.
    int empresa = 1;
    int almoxarifado = 3;
    QString serie = QStringLiteral("A");
    qint64 lote = 10;
    // Written with a decimal point, as it is parsed straight into a Decimal; the fields read back
    // from the window show a comma.
    const char *saldo = "5.25";
    const char *reservada = "0";
};

// Builds on the register fixture, which supplies the session, the messages and the servidor query
// helper, and adds the scripted answers for the dialogs that these windows open.
class Transferencia : public RegistroTeste {
protected:
    Transferencia() : RegistroTeste(kTransferenciaFixture)
    {
        // The stock menu lets the windows read, while the two menu items carry the right to write.
        // Without the items the server refuses saving, deleting and finalising.
        session.server.grant({"CE"});
        session.server.grant({"CE_Solicitacao_Transf_Almoxarifado", "CE_Status_Solicitacao_Transf_Almoxarifado"});
    }

    // No request is searched for: with the fixture as it stands, the default list holds only
    // request 4, which is therefore the current one.
    std::unique_ptr<TfrmCE_Solicitacao_Transf_Almoxarifado> abrir()
    {
        auto w = std::make_unique<TfrmCE_Solicitacao_Transf_Almoxarifado>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The user picks the lot in the tree (or closes it without a choice when escolha is
    // empty); the tree's own search is left out.
    void arvore(const std::optional<LoteEscolhido> &escolha)
    {
        // The answer is only prepared here and runs later, inside the click that opens the tree.
        // That is why the choice is captured by value: the caller's temporary is gone by then.
        modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [escolha](TfrmSaldos_em_Estoque &t) {
            t.Tela_Ja_Ativada = true;
            EXPECT_TRUE(t.Retorno_de_Lote);
            // Closing the tree must be told apart from choosing, so none of its result fields is
            // filled in before the rejection.
            if (!escolha) {
                t.reject();
                return;
            }
            t.ID_Empresa = escolha->empresa;
            t.ID_Almoxarifado = escolha->almoxarifado;
            t.ID_Terceiro = 7;
            t.Serie_Lote = escolha->serie;
            t.ID_Lote = escolha->lote;
            t.Saldo_Lote = vx::Decimal::fromString(QString::fromLatin1(escolha->saldo));
            t.Qtde_Reservada = vx::Decimal::fromString(QString::fromLatin1(escolha->reservada));
            t.accept();
        });
    }

    // A new request whose lot is picked from the tree.
    void novaComLote(TfrmCE_Solicitacao_Transf_Almoxarifado &w, const LoteEscolhido &lote)
    {
        // Inserting comes first because the lot button is disabled outside an edit. The tree's
        // answer must then be registered before the next click, since the modal window opens and
        // closes within that click.
        click(&w, "btnIncluir");
        arvore(lote);
        click(&w, "btnSelecionar_Lote_Origem");
        modals.verify();
    }

    // Collects the balance requests sent so far, so a test can check both their exact text and
    // that a refused choice asked for none.
    QStringList pedidosSaldos() const
    {
        QStringList pedidos;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1String("<retornar_saldos_em_estoque>")))
                pedidos << c.input;
        return pedidos;
    }

    // Shows null as "~", so a field that was never filled differs from one holding an empty text.
    // Other values come as the field formats them, with a decimal comma.
    static QString campo(TfrmCE_Solicitacao_Transf_Almoxarifado &w, const char *nome)
    {
        const vx::Field *f = w.cdsCE_Solicitacao_Transf_Almoxarifado.fieldByName(QString::fromLatin1(nome));
        return f->isNull() ? QStringLiteral("~") : f->asString();
    }

    static QStringList numeros(TfrmCE_Solicitacao_Transf_Almoxarifado &w)
    {
        return coluna(w.cdsCE_Solicitacao_Transf_Almoxarifado, QStringLiteral("ID_Solicitacao_Transf_Almox"));
    }

    Modals modals;
};

} // namespace

TEST_F(Transferencia, Abre_ComAsSolicitacoesAbertasDaEmpresa_EAExibicaoDaAtual)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Solicitação de Tranferênca entre Almoxariados");
    // Request 5 is concluded and request 6 belongs to company 2, so only the open request of the
    // session's company is listed.
    EXPECT_EQ(numeros(*w), QStringList({"4"}));
    EXPECT_EQ(w->edtStatus->text(), "Aberta");
    EXPECT_EQ(w->edtLote->text(), "A000013");
    EXPECT_EQ(w->edtAlmoxarifado_Origem->text(), "Estoque");
    EXPECT_EQ(w->edtTerceiro->text(), "Vandrelux Aços Ltda");
    EXPECT_EQ(w->edtResponsavel_Transferencia->text(), "Carlos Almoxarife");
    EXPECT_EQ(w->edtData_Transferencia->text(), "10/04/2024");
    EXPECT_EQ(w->rxdblkpPG_Almoxarifado_Destino->currentText(), "Venda Futura");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    // Outside an edit every input is locked, the lot button included. Finalising, by contrast, is
    // offered only on a stored request that is still open.
    for (QWidget *c : std::initializer_list<QWidget *>{w->rxdblkpPG_Almoxarifado_Destino, w->dbedtJustificativa_da_Transferencia,
                                                       w->btnSelecionar_Lote_Origem, w->dbedtQuantidade_da_Transferencia,
                                                       w->dbedtCusto_Unitario_do_Lote})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}

TEST_F(Transferencia, Inclusao_PreencheEmpresaDataResponsavelEStatus_LoteEscolhidoTrazQuantidadeECusto)
{
    // The clock is fixed before the window opens, so the inclusion date can be compared to the
    // minute, both in the dataset and in the stored row.
    FixedClock relogio(QDateTime(QDate(2024, 5, 2), QTime(14, 30)));
    auto w = abrir();
    // The tree hands back a negative balance while the request must show 5,25, so the sign is
    // dropped when the quantity is filled.
    novaComLote(*w, {.saldo = "-5.25"});
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    EXPECT_EQ(campo(*w, "ID_Resp_Inclusao"), "1");
    EXPECT_EQ(campo(*w, "ID_Status_Solic_Transf_Almox"), "1");
    EXPECT_EQ(w->cdsCE_Solicitacao_Transf_Almoxarifado.fieldByName("Data_Inclusao")->asDateTime(),
              QDateTime(QDate(2024, 5, 2), QTime(14, 30)));
    EXPECT_EQ(campo(*w, "Serie_Lote"), "A");
    EXPECT_EQ(campo(*w, "ID_Lote"), "10");
    EXPECT_EQ(campo(*w, "ID_Almoxarifado"), "3");
    EXPECT_EQ(campo(*w, "ID_Terceiro"), "7");
    EXPECT_EQ(campo(*w, "Quantidade_da_Transferencia"), "5,25") << "the absolute value of the balance";
    // The lot's acquisition cost is 100.4567 and arrives rounded to two decimals. The rounded
    // value is also what gets stored, as the select after saving shows.
    EXPECT_EQ(campo(*w, "Custo_Unitario_do_Lote"), "100,46");
    EXPECT_EQ(w->edtLote->text(), "A000010");
    EXPECT_EQ(w->edtAlmoxarifado_Origem->text(), "Estoque");
    EXPECT_EQ(w->edtStatus->text(), "Aberta");
    // Quantity and cost stay locked even during the edit: they come from the chosen lot, and a
    // transfer always moves its whole balance.
    EXPECT_FALSE(w->dbedtQuantidade_da_Transferencia->isEnabled());
    EXPECT_FALSE(w->dbedtCusto_Unitario_do_Lote->isEnabled());
    // The request names the lot but no warehouse. That is what lets the answer reveal a balance in
    // a second warehouse, the case refused in the next test.
    EXPECT_EQ(pedidosSaldos(), QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>1</id_entidade>"
                                            "<saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
                                            "<saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                                            "<serie_lote>A</serie_lote><id_lote>10</id_lote></retornar_saldos_em_estoque>"}));

    escolher(w->rxdblkpPG_Almoxarifado_Destino, "Sobras");
    typeText(w.get(), "dbedtJustificativa_da_Transferencia", "Sobra de corte");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    // One row read as a single text, so a wrong value in any column shows up. The destination is
    // 8, the number behind the name "Sobras", and the status is 1, open.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Serie_Lote || '|' || ID_Lote || '|' || ID_Almoxarifado || '|' || ID_Terceiro || '|' "
                       "|| Quantidade_da_Transferencia || '|' || Custo_Unitario_do_Lote || '|' || ID_Almoxarifado_Destino || '|' "
                       "|| Justificativa_da_Transferencia || '|' || Data_Inclusao || '|' || ID_Resp_Inclusao || '|' "
                       "|| ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Lote = 10"),
              "1|A|10|3|7|5.25|100.46|8|Sobra de corte|2024-05-02 14:30:00|1|1");
    // The list is read again after saving and now holds request 4 and the new one. The new request
    // must be the current row, and the inputs are locked again.
    EXPECT_EQ(numeros(*w).size(), 2);
    EXPECT_EQ(campo(*w, "ID_Lote"), "10") << "the new request is the current one";
    EXPECT_FALSE(w->rxdblkpPG_Almoxarifado_Destino->isEnabled());
}

// Three refusals that leave the request empty. A reservation of only 0.001 is enough. Lot 11 lies
// in warehouses 1 and 4. Lot 99 has no balance, and its empty answer gets the same message as two
// warehouses, so the check accepts exactly one.
TEST_F(Transferencia, EscolhaDoLote_RecusasDaArvore)
{
    struct Caso {
        const char *nome;
        LoteEscolhido lote;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"reservado", {.reservada = "0.001"}, "Apenas Lotes sem Reservas podem ser transferidos"},
        {"em dois almoxarifados", {.almoxarifado = 1, .lote = 11, .saldo = "8"},
         "Não é possível transferir um Lote que possui Saldo em mais de um Almoxarifado"},
        {"sem saldo: resposta vazia", {.lote = 99}, "Não é possível transferir um Lote que possui Saldo em mais de um Almoxarifado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = abrir();
        click(w.get(), "btnIncluir");
        arvore(c.lote);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnSelecionar_Lote_Origem");
        messages.verify();
        modals.verify();
        // A refused choice must not leave half a lot behind: key, quantity and the displayed code
        // are all still empty.
        EXPECT_EQ(campo(*w, "ID_Lote"), "~");
        EXPECT_EQ(campo(*w, "Quantidade_da_Transferencia"), "~");
        EXPECT_EQ(w->edtLote->text(), "");
        click(w.get(), "btnCancelar");
    }
}

TEST_F(Transferencia, EscolhaDoLote_AlmoxarifadoNaoPermitidoAbreAArvoreDeNovo_FecharSemEscolhaNaoMudaNada)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    // Warehouses 2 and 10 may not be the origin. After each refusal the tree opens again within
    // the same click, so three answers are prepared, the last one closing the tree to end the
    // round.
    arvore(LoteEscolhido{.almoxarifado = 2});
    arvore(LoteEscolhido{.almoxarifado = 10});
    arvore(std::nullopt);
    messages.expect(Information, "Transferência não permitida para este Almoxarifado!")
        .expect(Information, "Transferência não permitida para este Almoxarifado!");
    click(w.get(), "btnSelecionar_Lote_Origem");
    modals.verify();
    messages.verify();
    EXPECT_EQ(campo(*w, "ID_Lote"), "~");
    // The warehouse is judged from the tree's own result, before the server is asked for the lot's
    // balances, so no request was sent.
    EXPECT_TRUE(pedidosSaldos().isEmpty());

    // A lot chosen before stays when the tree is closed without a choice.
    arvore(LoteEscolhido{});
    click(w.get(), "btnSelecionar_Lote_Origem");
    // The second opening is closed without a choice. Lot 10, taken a moment earlier, must survive
    // in the dataset and on the screen.
    arvore(std::nullopt);
    click(w.get(), "btnSelecionar_Lote_Origem");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Lote"), "10");
    EXPECT_EQ(w->edtLote->text(), "A000010");
}

// Warehouses fall into two groups that do not mix: 3, 8 and 9 on one side, 1 and 4 on the other.
// Both groups are tried from within and across, followed by the same warehouse twice, no
// destination and a blank justification.
TEST_F(Transferencia, Confirmacao_DestinosEJustificativa)
{
    struct Caso {
        LoteEscolhido lote;
        const char *destino; // nullptr: none chosen
        const char *justificativa;
        const char *mensagem; // nullptr: saved
    };
    const char *const estoque = "Lote nos Almoxarifados Estoque, Sobras, Venda Futura somente podem ser transferidos entre si mesmos";
    const char *const materia =
        "Lote nos Almoxarifados Matéria-Prima e Matéria-Prima Reservada somente podem ser transferidos entre si mesmos";
    // Each lot lies in a single warehouse, so the choice itself passes and only the confirm checks
    // decide: lot 10 in warehouse 3, lot 12 in warehouse 4 with a balance of 3.
    const LoteEscolhido doEstoque{}, daReservada{.almoxarifado = 4, .lote = 12, .saldo = "3"};
    const Caso casos[] = {
        {doEstoque, "Sobras", "Sobra", nullptr},
        {doEstoque, "Venda Futura", "Venda", nullptr},
        {doEstoque, "Matéria-Prima", "Volta", estoque},
        {doEstoque, "Matéria-Prima Reservada", "Volta", estoque},
        {daReservada, "Matéria-Prima", "Liberada", nullptr},
        {daReservada, "Estoque", "Venda", materia},
        {doEstoque, "Estoque", "Mesmo", "Não é possível selecionar o Almoxarifado de Destino igual ao Almoxarifado de Origem"},
        {doEstoque, nullptr, "Sem destino", "Obrigatório informar o Almoxarifado de Destino"},
        {doEstoque, "Sobras", "   ", "Obrigatório informar a Justificativa da Transferência"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.destino ? c.destino : "(nenhum)") + " / " + c.justificativa);
        // Removes what an earlier case saved; the fixture's own requests end at number 6. Without
        // this, the second case on lot 10 would be refused because an open request for that lot
        // already exists.
        session.server.exec(QStringLiteral("DELETE FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox > 6"));
        auto w = abrir();
        novaComLote(*w, c.lote);
        if (c.destino)
            escolher(w->rxdblkpPG_Almoxarifado_Destino, QString::fromUtf8(c.destino));
        // The text goes in through the control, so the blank case also shows that three spaces do
        // not count as a justification.
        typeText(w.get(), "dbedtJustificativa_da_Transferencia", c.justificativa);
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(w->Atualizacao_OK, c.mensagem == nullptr);
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr) << "a refused check leaves the request being edited";
        // Numbers above 6 exist only if this case saved, so the count is 1 for an accepted
        // transfer and 0 for a refused one.
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox > 6"),
                  c.mensagem ? "0" : "1");
    }
}

TEST_F(Transferencia, UmaSolicitacaoAbertaPorLote_AlterarAPropriaPassa)
{
    auto w = abrir();
    // Lot 13 already has the open request 4. The choice from the tree passes, because the lot lies
    // in one warehouse only, and the duplicate is noticed on confirming.
    novaComLote(*w, {.lote = 13, .saldo = "2.5"});
    escolher(w->rxdblkpPG_Almoxarifado_Destino, "Sobras");
    typeText(w.get(), "dbedtJustificativa_da_Transferencia", "Outra vez");
    messages.expect(Information, "Existe uma Solicitação de Transferência de Almoxarifado não finalizada já cadastrada para este Lote");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");

    // The open request itself is edited and saved.
    ASSERT_EQ(campo(*w, "ID_Solicitacao_Transf_Almox"), "4");
    // Request 4 is itself the open request of lot 13. Saving it must not count it as its own
    // duplicate, or an open request could never be changed.
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->rxdblkpPG_Almoxarifado_Destino->isEnabled());
    escolher(w->rxdblkpPG_Almoxarifado_Destino, "Sobras");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT ID_Almoxarifado_Destino FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox = 4"),
              "8");

    // A second request of another lot, edited onto the lot of request 4, is refused too.
    novaComLote(*w, {});
    escolher(w->rxdblkpPG_Almoxarifado_Destino, "Sobras");
    typeText(w.get(), "dbedtJustificativa_da_Transferencia", "Sobra");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    click(w.get(), "btnAlterar");
    arvore(LoteEscolhido{.lote = 13, .saldo = "2.5"});
    click(w.get(), "btnSelecionar_Lote_Origem");
    messages.expect(Information, "Existe uma Solicitação de Transferência de Almoxarifado não finalizada já cadastrada para este Lote");
    click(w.get(), "btnconfirmar");
}

TEST_F(Transferencia, Finalizar_ComandoSobAguarde_ServidorMoveOSaldo_SaiDaLista)
{
    // The wait window is a global that the finalisation shows and hides. It is created here,
    // before the command runs, and destroyed at the end of the test.
    createShowMessageWindow();
    // The wait window as the server sees it while the command runs.
    bool aguardeDuranteOComando = false;
    vx::server::CommandRegistry &comandos = session.server.core().commands();
    // The handler is copied out of the registry because the registration below replaces the entry.
    // The wrapper calls this copy, so the real transfer still takes place.
    const vx::server::CommandHandler original = *comandos.find("SCE", "finalizar_solicitacao_transf_almoxarifado");
    // The lambda refers to local variables of this test, so it may run only while the test body
    // does. It notes whether the wait window is visible at the very moment the server handles the
    // command.
    comandos.add("SCE", "finalizar_solicitacao_transf_almoxarifado", [&](vx::server::CommandContext &ctx) {
        aguardeDuranteOComando = frmShow_Message && frmShow_Message->isVisible();
        return original(ctx);
    });

    auto w = abrir();
    messages.expect(Confirmation, "Deseja realmente Finalizar a Transferência?", Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_FALSE(session.server.commandTexts().contains(kFinalizar4));

    // Forgets everything sent up to the refused confirmation, so the list checked below belongs to
    // the second click alone.
    session.server.clearRecords();
    messages.expect(Confirmation, "Deseja realmente Finalizar a Transferência?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    QStringList enviados;
    for (const QString &c : session.server.commandTexts())
        if (c.startsWith(QLatin1String("<finalizar")))
            enviados << c;
    EXPECT_EQ(enviados, QStringList({kFinalizar4}));
    EXPECT_TRUE(aguardeDuranteOComando);
    EXPECT_FALSE(frmShow_Message->isVisible());
    // The lot's one balance row now lies in warehouse 9 with the full 2.5. A remainder left in
    // warehouse 3 would show as another row for the lot.
    EXPECT_EQ(servidor("SELECT ID_Almoxarifado || '|' || Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 13"), "9|2.5");
    EXPECT_EQ(servidor("SELECT ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox = 4"),
              "2");
    // The request is concluded and leaves the default list of open ones. That list is now empty,
    // so the button is disabled and the displayed lot is cleared.
    EXPECT_TRUE(numeros(*w).isEmpty());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_EQ(w->edtLote->text(), "");
    destroyShowMessageWindow();
}

TEST_F(Transferencia, Finalizar_RecusaDoServidorMostrada_ListaRecarregada_NadaAoEditarOuComListaVazia)
{
    // The lot now holds 2 while request 4 was made for 2.5. The server compares the two when
    // finalising and refuses, and the window shows its text unchanged.
    session.server.exec(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 2 WHERE ID_Lote = 13"));
    auto w = abrir();
    messages.expect(Confirmation, "Deseja realmente Finalizar a Transferência?", Answer::Yes)
        .expect(Information, "O Saldo do Lote A000013 no Almoxarifado de Origem não é mais o da Solicitação de Transferência 4.");
    click(w.get(), "btnFinalizar");
    messages.verify();
    // After the refusal the request is still open, both in the list that was read again and in the
    // database, so it can be corrected or tried later.
    EXPECT_EQ(numeros(*w), QStringList({"4"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox = 4"),
              "1");

    // While editing, and on an empty list, nothing is asked and nothing is sent.
    session.server.clearRecords();
    click(w.get(), "btnAlterar");
    // Calling the handler directly gets round a disabled button, so the handler's own guard is
    // tested. No message is expected, hence a confirmation would already be wrong.
    w->btnFinalizarClick();
    click(w.get(), "btnCancelar");
    // The rows are deleted on the server behind the window's back and then the list is reloaded,
    // which leaves the window without a current request.
    session.server.exec(QStringLiteral("DELETE FROM CE_Solicitacao_Transf_Almoxarifado"));
    w->Recarregar_Solicitacoes_Transf(true);
    w->btnFinalizarClick();
    for (const QString &c : session.server.commandTexts())
        EXPECT_FALSE(c.startsWith(QLatin1String("<finalizar"))) << c.toStdString();
}

TEST_F(Transferencia, Concluida_NaoPodeSerAlteradaNemExcluida)
{
    auto w = abrir();
    // The default list hides concluded requests, so the filter dialog is used to bring up request
    // 5. The script runs inside the click on the filter button.
    modals.expect<TfrmProcura_CE_Solicitacao_Transf_Almoxarifado>(
        "TfrmProcura_CE_Solicitacao_Transf_Almoxarifado", [](TfrmProcura_CE_Solicitacao_Transf_Almoxarifado &d) {
            escolher(d.rxdblkpStatus, "Concluída");
            click(&d, "btnFiltrar");
        });
    click(w.get(), "btnFiltrar");
    ASSERT_EQ(numeros(*w), QStringList({"5"}));
    EXPECT_EQ(w->edtStatus->text(), "Concluída");
    EXPECT_FALSE(w->btnFinalizar->isEnabled());

    messages.expect(Information, "Não é possível alterar uma Solicitação de Transferência Concluída");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
    messages.expect(Information, "Não é possível excluir uma Solicitação de Transferência Concluída");
    // The delete is tried with the keyboard, which shows that the check for a concluded request
    // also covers the shortcut.
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox = 5"), "1");
}

TEST_F(Transferencia, Excluir_Aberta_ComConfirmacao)
{
    auto w = abrir();
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Solicitacao_Transf_Almoxarifado WHERE ID_Solicitacao_Transf_Almox = 4"), "0");
    // Request 4 was the only one listed, so after the delete there is no current row and the lot's
    // display must not keep the old code.
    EXPECT_EQ(w->edtLote->text(), "");
}

TEST_F(Transferencia, AposAlterar_ASolicitacaoFicaNaListaMesmoForaDoFiltro)
{
    auto w = abrir();
    modals.expect<TfrmProcura_CE_Solicitacao_Transf_Almoxarifado>(
        "TfrmProcura_CE_Solicitacao_Transf_Almoxarifado", [](TfrmProcura_CE_Solicitacao_Transf_Almoxarifado &d) {
            escolher(d.rxdblkpAlmoxarifado_Destino, "Venda Futura");
            click(&d, "btnFiltrar");
        });
    click(w.get(), "btnFiltrar");
    modals.verify();
    ASSERT_EQ(numeros(*w), QStringList({"4"}));
    // Kept for later comparison: the filter becomes the window's default select, and neither
    // saving nor a cancelled filter may alter it.
    const QString filtro = w->Sentenca_SQL_Padrao;
    EXPECT_TRUE(filtro.endsWith("    and ID_Almoxarifado_Destino = 9")) << filtro.toStdString();

    click(w.get(), "btnAlterar");
    // The new destination, 8, takes the request out of the filter on destination 9, so a plain
    // reload would make it vanish from the user's list.
    escolher(w->rxdblkpPG_Almoxarifado_Destino, "Sobras");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    // The reload adds an alternative for the edited request to the current select only. Since "or"
    // binds more loosely than "and", the addition at the end admits request 4 whatever the
    // conditions before it say.
    EXPECT_EQ(w->Sentenca_SQL_Atual, filtro + "   or ID_Solicitacao_Transf_Almox = 4");
    EXPECT_EQ(numeros(*w), QStringList({"4"}));
    EXPECT_EQ(campo(*w, "ID_Almoxarifado_Destino"), "8");

    // A filter closed without filtering keeps the select and the list.
    modals.expect<TfrmProcura_CE_Solicitacao_Transf_Almoxarifado>(
        "TfrmProcura_CE_Solicitacao_Transf_Almoxarifado", [](TfrmProcura_CE_Solicitacao_Transf_Almoxarifado &d) { d.reject(); });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL_Padrao, filtro);
    EXPECT_EQ(numeros(*w), QStringList({"4"}));
}

// Checks the exact conditions added after the company, and then the rows they give. The spaces
// matter, as the text is compared whole. None of the selects keeps the default limit to open
// requests, so request 5 can appear wherever the conditions admit it.
TEST_F(Transferencia, Filtro_Sentencas)
{
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_CE_Solicitacao_Transf_Almoxarifado &)> preencher;
        const char *condicoes;
        QStringList numeros;
    };
    const Caso casos[] = {
        {"número", [](auto &d) { typeText(d.edtID_Solicitacao_Transf_Almox, "5"); }, "    and ID_Solicitacao_Transf_Almox = 5", {"5"}},
        {"lote normalizado",
         [](auto &d) { typeText(d.edtLote, "a14"); },
         "    and Serie_Lote = 'A'    and ID_Lote = 14", {"5"}},
        {"período",
         [](auto &d) {
             // The same day at both ends still finds request 5, entered at 15:30, because the
             // range runs from 00:00:00 to 23:59:59.
             d.edtData_Inicial->setDate(QDate(2024, 4, 8));
             d.edtData_Final->setDate(QDate(2024, 4, 8));
         },
         "    and Data_Inclusao >= '20240408 00:00:00'    and Data_Inclusao <= '20240408 23:59:59'", {"5"}},
        {"uma data só: sem condição de data, concluídas incluídas",
         [](auto &d) { d.edtData_Inicial->setDate(QDate(2024, 4, 10)); }, "", {"4", "5"}},
        {"origem e status",
         [](auto &d) {
             // Names are chosen on the screen while the select carries the numbers: "Estoque"
             // becomes 3 and "Aberta" becomes 1.
             escolher(d.rxdblkpAlmoxarifado_Origem, "Estoque");
             escolher(d.rxdblkpStatus, "Aberta");
         },
         "    and ID_Almoxarifado = 3    and ID_Status_Solic_Transf_Almox = 1", {"4"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = abrir();
        // Captures by reference the case of this pass, which works because the dialog opens and
        // closes within the click below, before the pass ends.
        modals.expect<TfrmProcura_CE_Solicitacao_Transf_Almoxarifado>(
            "TfrmProcura_CE_Solicitacao_Transf_Almoxarifado", [&](TfrmProcura_CE_Solicitacao_Transf_Almoxarifado &d) {
                EXPECT_EQ(d.windowTitle(), "Procura Solicitação de Transferência entre Almoxarifado");
                c.preencher(d);
                click(&d, "btnFiltrar");
            });
        click(w.get(), "btnFiltrar");
        modals.verify();
        // Calls for a new window in each pass: the filter replaces the default select of the
        // window it was opened from.
        EXPECT_EQ(w->Sentenca_SQL_Padrao,
                  "Select *  From CE_Solicitacao_Transf_Almoxarifado  Where ID_Empresa = 1" + QString::fromUtf8(c.condicoes));
        EXPECT_EQ(numeros(*w), c.numeros);
    }
}

TEST_F(Transferencia, Filtro_LoteNormalizadoAoSair_SemCriterioPedeUmaOpcaoEFicaAberto)
{
    TfrmProcura_CE_Solicitacao_Transf_Almoxarifado d(&session.main());
    showWindow(&d);
    typeText(d.edtLote, "a14");
    // Leaving the field normalises "a14" to A000014 and splits it into series and number, which
    // are the parts the conditions use.
    leave(d.edtLote);
    EXPECT_EQ(d.edtLote->text(), "A000014");
    EXPECT_EQ(d.edtSerie_Lote->text(), "A");
    EXPECT_EQ(d.edtID_Lote->text(), "14");
    d.edtLote->clear();
    // Leaving the emptied field must clear the series and number as well. If they kept A and 14,
    // the click below would find a criterion and build a select instead of refusing.
    leave(d.edtLote);
    messages.expect(Information, "É necessário informar alguma opção para efetuar o filtro");
    click(&d, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Sentenca_SQL_Retorno.isEmpty());
}

TEST_F(Transferencia, Teclas_SomenteComOBotaoHabilitado)
{
    auto w = abrir();
    // With nothing being edited there is nothing to cancel, and Escape must not close the window
    // either.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    ASSERT_TRUE(w->Editando());
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    EXPECT_TRUE(w->Editando()) << "delete is not offered while editing";
    // During an edit the same key cancels it, and the list is back to request 4 alone, without the
    // inserted row.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(numeros(*w), QStringList({"4"}));
}

TEST_F(Transferencia, Status_AbrePeloMenu_CodigoDigitadoSomenteNaInclusao)
{
    // The script must be registered first, because opening through the registry runs the modal
    // window to its end before returning.
    modals.expect<TfrmCE_Status_Solicitacao_Transf_Almoxarifado>(
        "TfrmCE_Status_Solicitacao_Transf_Almoxarifado", [&](TfrmCE_Status_Solicitacao_Transf_Almoxarifado &w) {
            EXPECT_EQ(w.windowTitle(), "Status Transferência entre Almoxariados");
            EXPECT_EQ(coluna(w.cdsCadastro, "Descricao_Status"), QStringList({"Aberta", "Concluída"}));
            click(&w, "btnIncluir");
            EXPECT_TRUE(w.edtCodigo->isEnabled());
            typeText(w.edtCodigo, "3");
            typeText(&w, "dbedtDescricao_Status", "Cancelada");
            click(&w, "btnconfirmar");
            EXPECT_TRUE(w.Atualizacao_OK);
            click(&w, "btnAlterar");
            // The code is the key that requests refer to, so it can be typed while inserting but
            // is locked when an existing status is changed.
            EXPECT_FALSE(w.edtCodigo->isEnabled());
            w.reject();
        });
    vx::WindowRegistry::instance().open("TfrmCE_Status_Solicitacao_Transf_Almoxarifado", nullptr);
    // Read after the window has closed, in the middle of an edit. The status saved before that is
    // in the database all the same.
    EXPECT_EQ(servidor("SELECT Descricao_Status FROM CE_Status_Solicitacao_Transf_Almoxarifado WHERE ID_Status_Solic_Transf_Almox = 3"),
              "Cancelada");
}

TEST_F(Transferencia, PedidosPeloMenu_AbreAJanela)
{
    modals.expect<TfrmCE_Solicitacao_Transf_Almoxarifado>("TfrmCE_Solicitacao_Transf_Almoxarifado",
                                                        [](TfrmCE_Solicitacao_Transf_Almoxarifado &w) {
                                                            EXPECT_EQ(numeros(w), QStringList({"4"}));
                                                            w.reject();
                                                        });
    vx::WindowRegistry::instance().open("TfrmCE_Solicitacao_Transf_Almoxarifado", nullptr);
}

// Works without the windows and without the shared fixture, straight on the server's connection.
// That shows the right is enforced by the server and not merely by what the menu offers.
TEST(TransferenciaDireitos, SemOItemDeMenu_OServidorRecusaGravacaoEFinalizacao)
{
    const QString recusa = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");
    // The server's refusal of the change; empty when it was done.
    const auto excluir = [](vx::AppServerConnection &conexao, const QString &tabela, const QString &onde) -> QString {
        vx::ClientDataSet ds(QStringLiteral("cdsTeste"));
        ds.bind(&conexao, QStringLiteral("SCE"), QStringLiteral("dsp") + tabela);
        ds.setCommandText(QStringLiteral("Select * From ") + tabela + onde);
        ds.open();
        ds.last();
        ds.deleteRecord();
        try {
            return ds.applyUpdates(0) == 0 ? QString() : QStringLiteral("recusado pelo banco");
        } catch (const vx::ConnectionError &e) {
            return e.message();
        }
    };
    // Returns the answer or the refusal as text, so both outcomes can be compared with the same
    // kind of check.
    const auto finalizar = [&](vx::AppServerConnection &conexao) -> QString {
        try {
            return conexao.executeMethod(QStringLiteral("Executar_SCE_COM"), kFinalizar4);
        } catch (const vx::ConnectionError &e) {
            return e.message();
        }
    };
    // The session's company's open request (the branch's is not the session's to delete).
    const std::tuple<const char *, const char *, const char *> tabelas[] = {
        {"CE_Solicitacao_Transf_Almoxarifado", "CE_Solicitacao_Transf_Almoxarifado", " Where ID_Empresa = 1 And ID_Status_Solic_Transf_Almox = 1"},
        {"CE_Status_Solicitacao_Transf_Almoxarifado", "CE_Status_Solicitacao_Transf_Almoxarifado", ""}};
    for (const auto &[tabela, menu, onde] : tabelas) {
        SCOPED_TRACE(tabela);
        // A new server for each table, so the right granted in one pass cannot help the other, and
        // the rows deleted are back.
        TestServer semDireito(kTransferenciaFixture);
        semDireito.grant({"CE"}); // the stock menu itself: its windows read, none of its items writes
        // A last status no request uses: only the right decides its delete.
        semDireito.exec(QStringLiteral("INSERT INTO CE_Status_Solicitacao_Transf_Almoxarifado (ID_Status_Solic_Transf_Almox, "
                                       "Descricao_Status) VALUES (3, 'Cancelada');"));
        EXPECT_EQ(excluir(semDireito.connection(), QString::fromLatin1(tabela), QString::fromLatin1(onde)), recusa);
        // The same delete is repeated on the same server with only the menu item added, so the
        // right alone explains the different outcome.
        semDireito.grant({QString::fromLatin1(menu)});
        EXPECT_EQ(excluir(semDireito.connection(), QString::fromLatin1(tabela), QString::fromLatin1(onde)), "");
    }
    // Another new server, as the first pass of the loop deleted the open request that the command
    // below needs.
    TestServer semDireito(kTransferenciaFixture);
    EXPECT_EQ(finalizar(semDireito.connection()), recusa);
    // The refusal came before any work was done: request 4 is still open, which also leaves it
    // ready to be finalised once the right is granted.
    EXPECT_EQ(semDireito.value("SELECT ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado "
                               "WHERE ID_Solicitacao_Transf_Almox = 4"),
              "1");
    semDireito.grant({QStringLiteral("CE_Solicitacao_Transf_Almoxarifado")});
    EXPECT_EQ(finalizar(semDireito.connection()),
              "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>");
}
