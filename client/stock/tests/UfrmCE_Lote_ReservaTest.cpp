// The lot reservation window: deactivation (the exact command, the refusals, the server's
// refusal shown), delete refused, the confirm checks of a new and of a saved reservation, the
// permission rule, the available quantity of a lot position, and the server's own rules on
// every apply of the register.

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmCE_Lote_Reserva.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 owns lots A123 (a sheet) and B1234567 (its third party 300 has the company's
// CNPJ); A128 is a sub-product (group 6) and A200 belongs to customer 400. Reservations of
// A123 in warehouse 3 for third party 300: 7 of representative 5 and 8 without one, both
// active, 9 of representative 5 deactivated; 10 of B1234567 for representative 6.
const QString kReservaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '12345678000195');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES
  (300, 1, 'Vandrelux Aços Planos Ltda', '12345678000195'), (400, 1, 'Metalúrgica Alfa Ltda', '22333444000155');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Chapa Fina'), (13, 1, 6, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES
  (77, 1, 10, 'CHAPA 2,00 X 1200', 'TON'), (81, 1, 13, 'SUCATA MISTA', 'KG');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 123, 77, 'CHAPA 2,00 X 1200', 300), (1, 'A', 128, 81, 'SUCATA', 300),
  (1, 'A', 200, 77, 'CHAPA DO CLIENTE', 400), (1, 'B', 1234567, 77, 'BOBINA LONGA', 300);
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (2, 'Em Processo'), (3, 'Estoque');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (5, 1, 'Carlos Menezes'), (6, 1, 'Sul Representações');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Bia', 'bia'), (4, 'Caio', 'caio');
INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Representante,
                             Data_e_Hora_Reserva, ID_Resp_Inclusao, Reserva_Ativa, Data_e_Hora_Desativacao, ID_Terceiro,
                             Qtde_Reservada, Observacoes_Gerais, ID_Resp_Desativacao_Reserva) VALUES
  (7, 1, 'A', 123, 3, 5, '2024-04-10 10:00:00', 4, 'S', NULL, 300, 2.5, NULL, NULL),
  (8, 1, 'A', 123, 3, NULL, '2024-04-11 10:00:00', 4, 'S', NULL, 300, 1, NULL, NULL),
  (9, 1, 'A', 123, 3, 5, '2024-04-01 10:00:00', 4, 'N', '2024-04-02 09:00:00', 300, 3, NULL, 3),
  (10, 1, 'B', 1234567, 1, 6, '2024-04-12 10:00:00', 4, 'S', NULL, 300, 1.25, NULL, NULL);
)");

// Builds a balance reply for one lot position where just the two amounts vary. They are written
// with a decimal comma, and an empty string yields an empty element, which the available-quantity
// test uses for a missing amount. Both amounts go in through a single arg call, so inserted text
// is not scanned again for place markers.
QString respostaSaldoReserva(const char *saldo, const char *reservado)
{
    return QStringLiteral("<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>3</id_almoxarifado><terceiro><id_terceiro>300"
                          "</id_terceiro><produto><id_produto>77</id_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                          "<saldo_lote>%1</saldo_lote><qtde_reservada_lote>%2</qtde_reservada_lote></lote></produto></terceiro>"
                          "</almoxarifado></retornar_saldos_em_estoque>")
        .arg(QLatin1String(saldo), QLatin1String(reservado));
}

// User 3 of company 1.
class ReservaLote : public ::testing::Test {
protected:
    // The SQL in extra is appended to the fixture, so a derived class changes the user's
    // behaviours without repeating the rows. By default user 3 has 12, 71 and 77. The clock stands
    // at 09:30:15.400, which makes the time stamp of a new reservation predictable.
    explicit ReservaLote(const QString &extra = Comportamentos_Usuario({12, 71, 77}, 3))
        : session(kReservaFixture + extra, 1, 3), clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 15, 400)))
    {
        session.server.grant({"CE"});
    }

    // The window on the reservations of lot A123 in warehouse 3 for third party 300.
    std::unique_ptr<TfrmCE_Lote_Reserva> janela(int reserva, bool posicao = true)
    {
        // The lot, the position and the reservation are plain fields of the window, all filled in
        // before it is shown. Its Qt parent is the session's main window, but the returned pointer
        // owns it, and a test's local window is gone before the fixture's session is.
        auto w = std::make_unique<TfrmCE_Lote_Reserva>(&session.main());
        w->ID_Lote_Reserva = reserva;
        w->Serie_Lote = QStringLiteral("A");
        w->ID_Lote = 123;
        if (posicao) {
            w->ID_Almoxarifado = 3;
            w->ID_Terceiro = 300;
        }
        showWindow(w.get());
        return w;
    }

    // Reads the database directly and not the window's dataset, so a check made through it proves
    // what was stored, whatever the window displays.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Lists the sent commands that have this root element. Tests that compare the exact list call
    // clearRecords first, so that requests made while opening the window or picking a lot do not
    // count.
    QStringList comandos(const char *raiz) const { return comandosEnviados(session.server, QString::fromLatin1(raiz)); }

    // Picks a lot in the balance tree (a stand-in answering with these outputs).
    void escolherLote(TfrmCE_Lote_Reserva &w, const char *serie, int lote, int almoxarifado, int terceiro, const char *saldo,
                      const char *reservado)
    {
        // The picked balances are given with a decimal point ("10.5"), unlike the server reply,
        // which has a comma ("10,5").
        Escolher_Lote_na_Arvore(modals, &w, "btnProcura_Lote", 2, {serie, lote, almoxarifado, terceiro, saldo, reservado});
    }

    // Members are destroyed in reverse order, so the session, declared first, outlives the clock
    // and the message and modal expectations.
    ClientSession session;
    FixedClock clock;
    Messages messages;
    Modals modals;
};

// User 3 keeps 12 and 71 but lacks 77, which decides whether the user may handle a reservation
// without a representative.
class ReservaLoteSem77 : public ReservaLote {
protected:
    ReservaLoteSem77() : ReservaLote(Comportamentos_Usuario({12, 71}, 3)) {}
};

// Without 12 the user gets past the window's permission check on a representative's reservation by
// being taken for that representative.
class ReservaLoteSem12 : public ReservaLote {
protected:
    ReservaLoteSem12() : ReservaLote(Comportamentos_Usuario({71, 77}, 3)) {}
};

} // namespace

// ---- Deactivation ----

TEST_F(ReservaLote, Desativar_Sim_EnviaOComandoExato_RecarregaComoNao)
{
    // Reservation 7 is active and belongs to representative 5. The checks that follow confirm that
    // codes were turned into names: warehouse 3 into "Estoque", product 77 into the unit "TON".
    auto w = janela(7);
    ASSERT_EQ(w->cdsCE_Lote_Reserva.fieldByName("ID_Lote_Reserva")->asInteger(), 7);
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->edtRepresentante->text(), "Carlos Menezes");
    EXPECT_EQ(w->edtAlmoxarifado->text(), "Estoque");
    EXPECT_EQ(w->lblCodigo_Unidade->text(), "TON");
    EXPECT_EQ(w->dbcmbReserva_Ativa->currentText(), "Sim");
    session.server.clearRecords();
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    messages.expect(Confirmation, "Deseja Realmente Desativar esta Reserva?", Answer::Yes);
    click(w.get(), "btnDesativar_Reserva");
    // The whole text is compared, so the order of the elements counts too. The second id is the
    // session's user 3, not the entity 4 who made the reservation.
    EXPECT_EQ(comandos("desativar_reserva_lote_representante"),
              QStringList({"<desativar_reserva_lote_representante><id_lote_reserva>7</id_lote_reserva>"
                           "<id_resp_desativacao_reserva>3</id_resp_desativacao_reserva></desativar_reserva_lote_representante>"}));
    EXPECT_EQ(w->cdsCE_Lote_Reserva.fieldByName("ID_Lote_Reserva")->asInteger(), 7) << "the same row after the reload";
    // The stored "N" appears as "Não", and user 3 appears as "Bia". Both come from the reload,
    // since the command changes the row on the server and not in the window's dataset.
    EXPECT_EQ(w->dbcmbReserva_Ativa->currentText(), "Não");
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "Bia");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT Reserva_Ativa || '|' || ID_Resp_Desativacao_Reserva FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"), "N|3");
}

TEST_F(ReservaLote, Desativar_Nao_NadaEnviado)
{
    // Answering No must stop before the command is sent, so both the command list and the stored
    // "S" are checked.
    auto w = janela(7);
    session.server.clearRecords();
    messages.expect(Confirmation, "Deseja Realmente Desativar esta Reserva?", Answer::No);
    click(w.get(), "btnDesativar_Reserva");
    EXPECT_TRUE(comandos("desativar_reserva_lote_representante").isEmpty());
    EXPECT_EQ(servidor("SELECT Reserva_Ativa FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"), "S");
}

TEST_F(ReservaLote, Desativar_ReservaInativa_Avisa)
{
    // Reservation 9 is already stored with "N". Just the notice is expected, without the
    // confirmation question before it.
    auto w = janela(9);
    messages.expect(Information, "A Reserva deste Lote já se encontra Desativada!");
    click(w.get(), "btnDesativar_Reserva");
    EXPECT_TRUE(comandos("desativar_reserva_lote_representante").isEmpty());
}

TEST_F(ReservaLoteSem77, Desativar_SemRepresentante_Com12Sem77_Recusa)
{
    // Reservation 8 has no representative, so having 12 is not enough here. The window refuses by
    // itself: no question is asked and nothing is sent.
    auto w = janela(8);
    messages.expect(Information, "Usuário sem permissão para Desativar esta Reserva!");
    click(w.get(), "btnDesativar_Reserva");
    EXPECT_TRUE(comandos("desativar_reserva_lote_representante").isEmpty());
    EXPECT_EQ(servidor("SELECT Reserva_Ativa FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 8"), "S");
}

// The client takes user 3 for representative 5; the server does not link them, so it refuses,
// and the refusal is shown before the list shows the row as it still is.
TEST_F(ReservaLoteSem12, Desativar_RecusaDoServidor_EMostrada)
{
    // The representative is set before the window is created. It equals the one of reservation 7,
    // so the client's check lets a user without 12 go on to the question.
    session.main().ID_Representante_Atual = 5;
    auto w = janela(7);
    messages.expect(Confirmation, "Deseja Realmente Desativar esta Reserva?", Answer::Yes)
        .expect(Information, "Você não tem permissão para desativar esta reserva!");
    click(w.get(), "btnDesativar_Reserva");
    // One command did leave, which shows that the refusal came from the server and not from the
    // window's own check.
    EXPECT_EQ(comandos("desativar_reserva_lote_representante").size(), 1);
    EXPECT_EQ(w->dbcmbReserva_Ativa->currentText(), "Sim");
    // Atualizacao_OK stays false after a refusal, whereas the accepted deactivation sets it to
    // true.
    EXPECT_FALSE(w->Atualizacao_OK);
}

// ---- Delete ----

TEST_F(ReservaLote, Excluir_PorBotaoECtrlD_Avisa_NadaExcluido)
{
    auto w = janela(7);
    // The same message is queued twice, once for the button and once for Ctrl+D. The verify below
    // fails if either path stays silent.
    messages.expect(Information, "As Reservas não podem ser excluídas, somente desativadas!")
        .expect(Information, "As Reservas não podem ser excluídas, somente desativadas!");
    click(w.get(), "btnExcluir");
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Reserva"), "4");
}

// ---- Confirm of a new reservation ----

TEST_F(ReservaLote, Incluir_LoteDaArvore_PedeOSaldoEGrava)
{
    auto w = janela(7);
    click(w.get(), "btnIncluir");
    // The confirm asks the server for the balance, so this reply has to be in place before that
    // click.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), respostaSaldoReserva("10,5", "4"));
    escolherLote(*w, "A", 123, 3, 300, "10.5", "4");
    // The available quantity is balance minus reserved, 10.5 - 4 = 6.5, and it is also proposed as
    // the quantity, shown with three decimals and a comma.
    EXPECT_EQ(w->FQtde_Lote_Atual, vx::Decimal::fromString(u"6.5"));
    EXPECT_EQ(w->edtQuantidade->text(), "6,500");
    EXPECT_EQ(w->edtLote->text(), "A000123");
    // Clearing here leaves just the confirm's own balance request for the exact comparison below.
    session.server.clearRecords();
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(comandos("retornar_saldos_em_estoque"),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>3</id_entidade>"
                           "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                           "<serie_lote>A</serie_lote><id_lote>123</id_lote><id_almoxarifado>3</id_almoxarifado>"
                           "<id_terceiro>300</id_terceiro></retornar_saldos_em_estoque>"}));
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_FALSE(w->btnProcura_Lote->isEnabled());
    // The fixture's ids end at 10, so "> 10" selects the new row. COALESCE is needed because
    // joining a NULL representative with || would make the whole text NULL. The stored time is the
    // fixed clock's without its 400 milliseconds.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Serie_Lote || '|' || ID_Lote || '|' || ID_Almoxarifado || '|' || ID_Terceiro || '|' "
                       "|| COALESCE(ID_Representante, 0) || '|' || ID_Resp_Inclusao || '|' || Reserva_Ativa || '|' || Data_e_Hora_Reserva "
                       "FROM CE_Lote_Reserva WHERE ID_Lote_Reserva > 10"),
              "1|A|123|3|300|0|3|S|2024-05-02 09:30:15");
    EXPECT_EQ(w->cdsCE_Lote_Reserva.fieldByName("ID_Lote_Reserva")->asInteger(), 11) << "positioned on the new, last row";
}

TEST_F(ReservaLote, Incluir_Recusas)
{
    // One refusal per row. In respostaNaConfirmacao "x" is a marker for the normal balance reply,
    // not a text sent to the client; an empty string stands for an empty reply.
    struct Caso {
        const char *nome, *serie;
        int lote, almoxarifado, terceiro;
        const char *quantidade;   // typed over the proposed one (nullptr: kept)
        const char *respostaNaConfirmacao; // the balance reply at confirm ("" for an empty one)
        int representante;        // the user as representative (0: none)
        const char *mensagem;
    };
    const QString saldo = respostaSaldoReserva("10,5", "4");
    // The cases sit close to the limits: 6,501 exceeds the available 6.5 by 0.001, and A200
    // belongs to third party 400, whose CNPJ differs from the company's. An empty balance at
    // confirm leads to the same message as a typed zero, even though 6,500 had been proposed.
    const Caso casos[] = {
        {"almoxarifado 2", "A", 123, 2, 300, nullptr, "x", 0, "Lotes em Almoxarifado que não permite Reserva!"},
        {"acima do disponível", "A", 123, 3, 300, "6,501", "x", 0, "Quantidade fornecida é superior ao saldo do lote!"},
        {"sub-produto", "A", 128, 3, 300, nullptr, "x", 0,
         "O Sistema não permite que sejam efetuadas reservas em Lotes de Sub-Produto!"},
        {"de terceiro com representante", "A", 200, 10, 400, nullptr, "x", 5,
         "Somente é permitida a reserva de Materiais de Terceiros sem a seleção do Representante!!!"},
        {"saldo vazio na confirmação", "A", 123, 3, 300, nullptr, "", 0, "A Quantidade fornecida é inválida."},
        {"quantidade zero", "A", 123, 3, 300, "0", "x", 0, "A Quantidade fornecida é inválida."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Assigned on every turn, zero included, so that representative 5 of one case does not
        // carry over into the next. The window is created afterwards and finds the value already
        // set.
        session.main().ID_Representante_Atual = c.representante;
        auto w = janela(7);
        session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"),
                             QString::fromLatin1(c.respostaNaConfirmacao) == QLatin1String("x") ? saldo : QString());
        click(w.get(), "btnIncluir");
        escolherLote(*w, c.serie, c.lote, c.almoxarifado, c.terceiro, "10.5", "4");
        // With nullptr the proposed quantity is kept, so the case is refused for its lot,
        // warehouse, representative or balance and not for a typed number.
        if (c.quantidade)
            replaceText(w->edtQuantidade, QString::fromLatin1(c.quantidade));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refusal must keep the user's input, so the window is still inserting and the table
        // still has the fixture's four rows. The cancel then ends the insertion before the window
        // is destroyed at the end of the turn.
        EXPECT_TRUE(w->Editando()) << "still inserting";
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Reserva"), "4");
        click(w.get(), "btnCancelar");
    }
}

TEST_F(ReservaLote, LoteAguardandoInspecao_NadaMuda)
{
    // The inspection row makes B1234567 a lot awaiting inspection, and it is inserted before the
    // window opens.
    session.server.exec(QStringLiteral("INSERT INTO CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 'B', 1234567, 1);"));
    auto w = janela(7);
    click(w.get(), "btnIncluir");
    // The message is queued ahead of the pick because the refusal comes when the lot is chosen,
    // not at confirm.
    messages.expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    escolherLote(*w, "B", 1234567, 1, 300, "5", "0");
    // The new row keeps lot 123 and warehouse 3, the position the window was opened on; the picked
    // lot and its warehouse 1 were not written. The quantity stays null because no balance was
    // proposed.
    EXPECT_EQ(w->cdsCE_Lote_Reserva.fieldByName("ID_Lote")->asInteger(), 123);
    EXPECT_EQ(w->cdsCE_Lote_Reserva.fieldByName("ID_Almoxarifado")->asInteger(), 3);
    EXPECT_TRUE(w->cdsCE_Lote_Reserva.fieldByName("Qtde_Reservada")->isNull());
}

TEST_F(ReservaLoteSem77, Incluir_SemRepresentanteSem77_PedeORepresentante)
{
    // The reply leaves 6.5 available, enough for the proposed quantity, so the missing
    // representative is what stops the confirm.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), respostaSaldoReserva("10,5", "4"));
    auto w = janela(7);
    click(w.get(), "btnIncluir");
    escolherLote(*w, "A", 123, 3, 300, "10.5", "4");
    // The message holds a carriage return between its two sentences, and the expected text has to
    // contain it as well.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Representante antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Reserva"), "4");
}

// ---- Confirm of a saved reservation ----

TEST_F(ReservaLote, Alterar_QuantidadeMais0001_Recusa_ObservacaoSomente_Grava)
{
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), respostaSaldoReserva("10,5", "4"));
    auto w = janela(7);
    click(w.get(), "btnAlterar");
    // The saved quantity is 2.5, so 2,501 differs by 0.001, one unit in the last of the three
    // decimals shown. Even that counts as a change and is refused, although the balance would
    // cover it.
    replaceText(w->edtQuantidade, QStringLiteral("2,501"));
    messages.expect(Information, "Não é possível alterar uma quantidade já reservada, desative a reserva e insira uma nova");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // Cancelling restores the saved 2.5, so the second edit starts from an unchanged quantity. The
    // records are cleared afterwards to judge the balance requests of that edit alone.
    click(w.get(), "btnCancelar");

    session.server.clearRecords();
    click(w.get(), "btnAlterar");
    typeText(w.get(), "dbedtObservacoes_Gerais", "Cliente confirmou");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(comandos("retornar_saldos_em_estoque").isEmpty()) << "an unchanged quantity asks no balance";
    EXPECT_EQ(servidor("SELECT Observacoes_Gerais || '|' || Qtde_Reservada FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"),
              "Cliente confirmou|2.5");
}

TEST_F(ReservaLote, Alterar_Desativada_Recusa)
{
    // The refusal comes on the Alterar button itself, so the window never enters editing, and the
    // register's read state is what is checked.
    auto w = janela(9);
    messages.expect(Information, "Não é permitida a alteração de Reservas Desativadas");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
}

TEST_F(ReservaLote, Representante_AlteraReservaDeOutro_Recusa)
{
    // This user has 12, yet is refused: being representative 6 outweighs it when the reservation
    // belongs to representative 5.
    session.main().ID_Representante_Atual = 6;
    auto w = janela(7);
    messages.expect(Information, "Você não tem permissão para alterar reservas de outros representantes");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
}

TEST_F(ReservaLoteSem12, SemVinculoESem12_NenhumaConsultaDePermissao)
{
    auto w = janela(7);
    // Opening the window reads the register itself, so its queries are cleared first and just
    // those caused by the click are searched. The search is case-sensitive and looks for this
    // exact spelling of the clause.
    session.server.clearRecords();
    messages.expect(Information, "Você não tem permissão para alterar reservas de outros representantes");
    click(w.get(), "btnAlterar");
    for (const QString &c : session.server.commandTexts())
        EXPECT_FALSE(c.contains(QLatin1String("From CE_Lote_Reserva"))) << c.toStdString();
}

TEST_F(ReservaLote, RepresentanteFechadoSemEscolha_LimpaORepresentante)
{
    auto w = janela(7);
    click(w.get(), "btnAlterar");
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Representante"));
    modals.expect(QStringLiteral("TfrmProcura_Representante"), [](QWidget &p) {
        // The search is closed by reject with id 0 and an empty name. The window takes that as a
        // wish to have no representative, not as a cancelled search that would keep representative
        // 5.
        p.setProperty("Representante_Selecionado", 0);
        p.setProperty("Descricao_Representante_Selecionado", QString());
        reject(p);
    });
    click(w.get(), "btn_Procurar_Representante");
    // The field must be null and not 0. The database check further down could not tell the two
    // apart, because its COALESCE turns null into 0.
    EXPECT_TRUE(w->cdsCE_Lote_Reserva.fieldByName("ID_Representante")->isNull());
    EXPECT_EQ(w->edtRepresentante->text(), "");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT COALESCE(ID_Representante, 0) FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"), "0");
}

// ---- The available quantity of a lot position ----

TEST_F(ReservaLote, SaldoDisponivel_SaldoMenosReservado_ZeroSemUmDosDois)
{
    struct Caso {
        QString resposta;
        const char *disponivel;
    };
    // Both amounts give 10.5 - 4 = 6.5. If either is missing the result is 0: an empty reserved
    // quantity is not read as zero, which would have made the full 10.5 available. An empty reply
    // also gives 0.
    const Caso casos[] = {
        {respostaSaldoReserva("10,5", "4"), "6.5"},
        {respostaSaldoReserva("10,5", ""), "0"},
        {respostaSaldoReserva("", "4"), "0"},
        {QString(), "0"},
    };
    for (const Caso &c : casos) {
        session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), c.resposta);
        // The call asks for lot B1234567 in warehouse 1 while the reply describes A123 in
        // warehouse 3, so the 6.5 shows that the amounts are taken without comparing the ids.
        EXPECT_EQ(Retornar_Saldo_Disponivel_Lote(1, 3, QStringLiteral("B"), 1234567, 1, 300),
                  vx::Decimal::fromString(QString::fromLatin1(c.disponivel)))
            << c.resposta.toStdString();
    }
    // All rounds send the same request, so looking at the last command is enough. It carries the
    // arguments in order: company 1, user 3, the lot, warehouse 1 and third party 300.
    EXPECT_EQ(session.server.commands().back().input,
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>3</id_entidade>"
              "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
              "<serie_lote>B</serie_lote><id_lote>1234567</id_lote><id_almoxarifado>1</id_almoxarifado>"
              "<id_terceiro>300</id_terceiro></retornar_saldos_em_estoque>");
}

// ---- The server's rules on the register ----

TEST_F(ReservaLote, Servidor_RecusaExclusaoEMudancasDeUmaReservaGravada)
{
    // Each case carries its change as a function on the dataset, so deleting and editing go
    // through the same steps. A null recusa means the server must accept the change.
    struct Caso {
        const char *nome;
        int reserva;
        std::function<void(vx::ClientDataSet &)> mudar;
        const char *recusa; // nullptr: accepted
    };
    // The refusals mirror the window's texts, but here the server has to give them. Setting
    // Reserva_Ativa to "N" by an edit is refused because deactivation has its own command, while a
    // new note on the active reservation 7 passes.
    const Caso casos[] = {
        {"exclusão", 7, [](vx::ClientDataSet &d) { d.deleteRecord(); }, "As Reservas não podem ser excluídas, somente desativadas!"},
        {"quantidade", 7, [](vx::ClientDataSet &d) { d.edit(); d.fieldByName("Qtde_Reservada")->setAsString("2,501"); d.post(); },
         "Não é possível alterar uma quantidade já reservada, desative a reserva e insira uma nova"},
        {"estado", 7, [](vx::ClientDataSet &d) { d.edit(); d.fieldByName("Reserva_Ativa")->setAsString("N"); d.post(); },
         "A Reserva só é desativada pelo comando \"Desativar Reserva\"."},
        {"lote", 7, [](vx::ClientDataSet &d) { d.edit(); d.fieldByName("ID_Almoxarifado")->setAsInteger(1); d.post(); },
         "Não é possível alterar o lote de uma reserva, desative a reserva e insira uma nova"},
        {"desativada", 9, [](vx::ClientDataSet &d) { d.edit(); d.fieldByName("Observacoes_Gerais")->setAsString("x"); d.post(); },
         "Não é permitida a alteração de Reservas Desativadas"},
        {"observação", 7, [](vx::ClientDataSet &d) { d.edit(); d.fieldByName("Observacoes_Gerais")->setAsString("ok"); d.post(); },
         nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh dataset per case keeps a refused change from staying pending and being sent
        // again with the next one.
        vx::ClientDataSet ds;
        // Binding straight to the provider goes around the window, so its button and confirm
        // checks cannot stop the change before the server sees it.
        ds.bind(session.main().Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Reserva"));
        QString recusa;
        // The handler is set before the updates are applied, since it runs during that call. It
        // copies the server's message into recusa, which stays empty when the change is accepted.
        ds.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
        ds.setCommandText(QStringLiteral("Select * From CE_Lote_Reserva Where ID_Lote_Reserva = %1").arg(c.reserva));
        ds.open();
        c.mudar(ds);
        // The result is the number of rejected records: 1 for a refusal and 0 for the accepted
        // note.
        EXPECT_EQ(ds.applyUpdates(0), c.recusa ? 1 : 0);
        EXPECT_EQ(recusa, c.recusa ? QString::fromUtf8(c.recusa) : QString());
    }
    // The active reservations are 7, 8 and 10: 2.5 + 1 + 1.25 = 4.75. The refused quantity of
    // 2,501, the refused deletion and the refused "N" would each change this total.
    EXPECT_EQ(servidor("SELECT COUNT(*) || '|' || SUM(Qtde_Reservada) FROM CE_Lote_Reserva WHERE Reserva_Ativa = 'S'"), "3|4.75");
}

TEST_F(ReservaLoteSem12, Servidor_SemComportamento71_RecusaAGravacao)
{
    // This class starts with 71 and 77, so after the deletion the user is left with 77 and the
    // server's check for 71 is what the save meets.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 71;"));
    vx::ClientDataSet ds;
    ds.bind(session.main().Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Reserva"));
    ds.setCommandText(QStringLiteral("Select * From CE_Lote_Reserva Where ID_Lote_Reserva = 7"));
    ds.open();
    ds.edit();
    ds.fieldByName("Observacoes_Gerais")->setAsString("sem direito");
    ds.post();
    // Here the refusal arrives as an exception from applyUpdates, not as a counted error passed to
    // a reconcile handler as in the previous test.
    EXPECT_ANY_THROW(ds.applyUpdates(0));
    // COALESCE turns the untouched NULL note into an empty text, so the comparison shows that "sem
    // direito" was not stored.
    EXPECT_EQ(servidor("SELECT COALESCE(Observacoes_Gerais, '') FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"), "");
}
