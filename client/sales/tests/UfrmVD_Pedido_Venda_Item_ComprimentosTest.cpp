// The lengths of a delivery date in the sales order item window and the changes of approved
// orders from the window: the new length's defaults and required fields, which products take
// lengths, who deletes them, the approval levels each change sends the order back to with its
// reason and record, and the notice of a changed material. The clock reads 10/01/2016 09:00.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "tests/support/Fixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QTextEdit>

using namespace vx::test;

namespace {

// User 1 issued every order: 520 not finalised, 527 approved of an available type, 528 approved
// of a type not available. Products: 1 a sheet (subgroup 1), 2 a 1,56 sheet, 4 of subgroup 4,
// 5 of subgroup 5 (profiles) and 6 of subgroup 6 (tubes). Items of 520: 1 (product 5) with a
// length of 1000 on its date, 2 (product 5) with its own length of 3000, 3 (product 4), 4
// (product 6). Items of 527: 1 (product 1), 2 (product 5) with a length of 1500, 3 (product 2,
// 1,50 thick). 528/1 is product 1. The people responsible for liquidations are ana and bia.
const QString kComprimentosFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES
  (11, 'Ana Resp', 'ana', 'S'), (12, 'Bia Resp', 'bia', 'S');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 'Matriz', 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda');
INSERT INTO VD_Parametro (ID_Empresa, EMail_Resp_Liquid_Cancel_PV) VALUES (1, 'ana;bia');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda', 'S'), (2, 'Amostra', 'N');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Peso_Maximo_Fardo_FT) VALUES (1, 1, 1.000);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, 'N'), (14, 1, 4, 'N'), (15, 1, 5, 'N'), (16, 1, 6, 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (1, 1, 10, 'CHAPA 2,00 X 1000 X 2000', 2, 1000, 2000), (2, 1, 10, 'CHAPA 1,56 X 1000 X 2000', 1.56, 1000, 2000),
  (4, 1, 14, 'ROLO', 2, 100, 0), (5, 1, 15, 'PERFIL U', 2, 100, 0), (6, 1, 16, 'TUBO', 2, 50, 0);
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete de madeira', 1, 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda,
  Data_Aprovacao_Gerencia) VALUES (520, 1, 1, 1, 1, 1, NULL), (527, 1, 1, 1, 9, 1, '2016-01-05 10:00:00'),
  (528, 1, 1, 1, 9, 2, '2016-01-05 10:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
  Descricao_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem, Peso_Maximo_Rolo_PV, Peso_Maximo_Palete_PV,
  Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Emitir_Certificado, Valor_Unitario_Item_PV,
  Valor_Total_PV) VALUES
  (520, 1, 1, 1, 5, 'TON', 'PERFIL U', 2, 100, NULL, 1, NULL, NULL, 1.000, 0, 'N', 'S', 5000, 5000),
  (520, 2, 1, 1, 5, 'TON', 'PERFIL U 3000', 2, 100, 3000, 1, NULL, NULL, 1.000, 0, 'N', 'S', 5000, 5000),
  (520, 3, 1, 1, 4, 'TON', 'ROLO', 2, 100, NULL, 1, NULL, NULL, 1.000, 0, 'N', 'S', 5000, 5000),
  (520, 4, 1, 1, 6, 'TON', 'TUBO', 2, 50, 0, 1, NULL, NULL, 1.000, 0, 'N', 'S', 5000, 5000),
  (527, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, 1.000, 1.000, 0, 'N', 'S', 5000, 5000),
  (527, 2, 1, 1, 5, 'TON', 'PERFIL U', 2, 100, NULL, 1, NULL, NULL, 1.000, 0, 'N', 'S', 5000, 5000),
  (527, 3, 1, 1, 2, 'TON', 'CHAPA 1,50', 1.50, 1000, 2000, 1, 0.900, 1.000, 1.000, 0, 'N', 'S', 5000, 5000),
  (528, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, 1.000, 1.000, 0, 'N', 'S', 5000, 5000);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (520, 1, '2016-02-01 00:00:00', 1, 0, 1), (520, 2, '2016-02-01 00:00:00', 1, 0, 1), (520, 3, '2016-02-01 00:00:00', 1, 0, 1),
  (520, 4, '2016-02-01 00:00:00', 1, 0, 1), (527, 1, '2016-02-01 00:00:00', 1, 0, 1), (527, 2, '2016-02-01 00:00:00', 1, 0, 1),
  (527, 3, '2016-02-01 00:00:00', 1, 0, 1), (528, 1, '2016-02-01 00:00:00', 1, 0, 1);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
  Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr) VALUES
  (520, 1, '2016-02-01 00:00:00', 1, 1000, 10, 'PCS', 0), (527, 2, '2016-02-01 00:00:00', 1, 1500, 4, 'PCS', 0);
)");

// The question that confirming an item asks first. The tests append the item's current
// Descricao_Material_PV to it, so the carriage return at its end is part of the text compared and
// must match the window's.
const QString kCompDescricao = QStringLiteral("Confirma a Descrição do Material Vendido?\r");

// Base of the plain tests and of both parameterised suites below. Expectations for messages and
// modal windows are queued before the click that raises them, because the click returns only after
// the modal windows have been answered.
class ComprimentosItem : public ::testing::Test {
protected:
    // The frozen clock is what makes the date in the change record predictable: the tests look for
    // 10/01/2016 09:00:00 inside the command sent.
    ComprimentosItem() : session(kComprimentosFixture, 1, 1), relogio(QDateTime(QDate(2016, 1, 10), QTime(9, 0)))
    {
        // Only access to the sales order window is given here. Tests that change or delete
        // something in an approved order also grant 53 themselves, so its absence can be tested
        // too.
        session.server.grant({"VD_Pedido_Venda"});
    }

    // Opens the window on one item and hands its ownership to the test. The window is built on
    // session.main(), so it must be gone before the session is; as a local of the test body it is.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> abrir(int pedido, int item)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // The keys must be set before the window is shown, since showing it reads the rows of this
        // order and item. TIPO_PV stays 1 even for order 528, whose stored row has type 2.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        w->TIPO_PV = 1;
        showWindow(w.get());
        // Forgets what opening the window sent, so that applies() and commandTexts() hold just
        // what the test itself causes. Opening a second window therefore also wipes the record of
        // the first.
        session.server.clearRecords();
        return w;
    }
    // Gives the field on the dataset's current row, so the result depends on where the cursor
    // stands at the moment it is read or written.
    static vx::Field *comprimento(TfrmVD_Pedido_Venda_Item &w, const char *nome)
    {
        return w.cdsVD_Pedido_Item_Comprimento.fieldByName(QString::fromLatin1(nome));
    }
    static vx::Field *item(TfrmVD_Pedido_Venda_Item &w, const char *nome)
    {
        return w.cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome));
    }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Picks the commands whose root element has this name, in the order they were sent. The
    // closing bracket is part of the match, so a longer element name that begins the same way is
    // not taken.
    QStringList comandos(const char *nome)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>')))
                r << c;
        return r;
    }
    void motivo(const char *texto)
    {
        // The handler runs later, when the window opens, and keeps just the pointer to the text.
        // The text must still exist then, which string literals guarantee.
        modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [texto](QWidget &j) {
            typeText(&j, "lbl_Motivo_Alteracao", QString::fromUtf8(texto));
            click(&j, "btnSair");
        });
    }
    // A new length typed on the box in edit.
    static void novoComprimento(TfrmVD_Pedido_Venda_Item &w, const char *compr, const char *qtde)
    {
        // The row is appended after those already read and is not posted here; confirming the box
        // is what has to deal with it.
        w.cdsVD_Pedido_Item_Comprimento.append();
        // An empty length leaves the field untouched instead of writing an empty text, which gives
        // the required field case its missing value.
        if (*compr)
            comprimento(w, "Comprimento_Pedido_Item")->setText(QString::fromLatin1(compr));
        // setText stands for what the user types, separators included, while setAsString elsewhere
        // in the tests assigns the value directly.
        comprimento(w, "Qtde_Pedido_Item_Compr")->setText(QString::fromLatin1(qtde));
    }

    // Members are destroyed in reverse order, so the session outlives the clock and the two queues
    // of expectations.
    ClientSession session;
    FixedClock relogio;
    Messages messages;
    Modals modals;
};

// One item of order 520 and whether a length of 1200 may be added to it.
struct CasoPermissaoComprimento {
    int item;
    bool aceito;
};

class PermissaoComprimento : public ComprimentosItem, public ::testing::WithParamInterface<CasoPermissaoComprimento> {};

// The change made to the approved order. The first two go through the item's own edit and confirm
// buttons, the other two through the buttons of the deliveries box and of the lengths box.
enum class MudancaAprovado { Quantidade, CodigoCliente, Entregas, Comprimentos };

// One change with the approval levels it must send back. The levels are compared as one exact
// piece of text, so a missing flag, an extra one or another order fails the test.
struct CasoReaprovacao {
    MudancaAprovado mudanca;
    int pedido;
    int item;
    const char *niveis; // the flag elements sent, in order
};

class ReaprovacaoItem : public ComprimentosItem, public ::testing::WithParamInterface<CasoReaprovacao> {};

} // namespace

// Adds a length without touching unit or served quantity, checks what reached the server, then
// tries a row with no length and sees the save refused with the edit still open.
TEST_F(ComprimentosItem, NovoComprimentoSemTocarUnidade_PCSeAtendidaZero_SemComprimentoRecusa)
{
    auto w = abrir(520, 1);
    ASSERT_EQ(w->cdsVD_Pedido_Item_Comprimento.recordCount(), 1);
    EXPECT_FALSE(w->btnConfirmar_Comprimento->isEnabled());
    // Deletion is offered before any edit because the item already has a length; confirming has
    // nothing to confirm yet.
    EXPECT_TRUE(w->btnExcluir_Comprimento->isEnabled());
    click(w.get(), "btnAlterar_Comprimento");
    ASSERT_TRUE(w->Editando_Comprimentos());
    // While the lengths are edited the toolbar and the deliveries box are locked, so two parts of
    // the item cannot be in edit at once. Removing a pending length is possible in this state.
    EXPECT_FALSE(w->Too_padrao->isEnabled());
    EXPECT_FALSE(w->gbEntregas->isEnabled());
    EXPECT_FALSE(w->btnAlterar_Comprimento->isEnabled());
    EXPECT_TRUE(w->mniEliminar_Comprimento->isEnabled());
    // The keypad's thousands key types the decimal separator.
    novoComprimento(*w, "2500.5", "5");
    // The decimal separator is the comma, as in the 1,60 typed further down. A dot taken as a
    // thousands mark would turn 2500.5 into 25005.
    EXPECT_EQ(comprimento(*w, "Comprimento_Pedido_Item")->asDecimal(), vx::Decimal::fromString(u"2500.5"));
    // The helper never writes the unit, so PCS can come only from the defaults of a new row.
    EXPECT_EQ(comprimento(*w, "Codigo_Unidade")->asString(), QStringLiteral("PCS"));
    click(w.get(), "btnConfirmar_Comprimento");
    messages.verify();
    EXPECT_FALSE(w->Editando_Comprimentos());
    EXPECT_TRUE(w->Too_padrao->isEnabled());
    // Unit, served quantity and company joined in one value: PCS, 0 and 1. None of them was
    // entered by the test, so this shows that the defaults are also stored, not merely displayed.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Codigo_Unidade || '/' || CAST(Qtde_Atendida_Item_Compr AS INTEGER) || '/' || ID_Empresa "
                                      "FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 520 AND Comprimento_Pedido_Item = 2500.5")),
              QStringLiteral("PCS/0/1"));
    ASSERT_EQ(w->cdsVD_Pedido_Item_Comprimento.recordCount(), 2);

    click(w.get(), "btnAlterar_Comprimento");
    novoComprimento(*w, "", "3");
    // The accepted save above left its own record. Without this line the check that nothing was
    // applied would fail for the wrong reason.
    session.server.clearRecords();
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.");
    click(w.get(), "btnConfirmar_Comprimento");
    messages.verify();
    EXPECT_TRUE(w->Editando_Comprimentos());
    // The incomplete row was appended after the two saved ones, so record 1 shows that the refusal
    // moves the cursor back to the first row and puts it in edit for the user to go on.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Comprimento.recNo(), 1);
    EXPECT_EQ(w->cdsVD_Pedido_Item_Comprimento.state(), vx::DataSetState::Edit);
    EXPECT_TRUE(session.server.applies().empty());
    click(w.get(), "btnCancelar_Comprimento");
    EXPECT_FALSE(w->Editando_Comprimentos());
    // Cancelling drops the incomplete third row and keeps the two already stored, 1000 and 2500.5.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Comprimento.recordCount(), 2);
}

// The edit opens for each of the items; the product and the item's own length are judged only when
// the new row is confirmed.
TEST_P(PermissaoComprimento, ComprimentoProprioOuSubgrupoForaDe5e6Recusa)
{
    const CasoPermissaoComprimento &c = GetParam();
    auto w = abrir(520, c.item);
    click(w.get(), "btnAlterar_Comprimento");
    ASSERT_TRUE(w->Editando_Comprimentos());
    novoComprimento(*w, "1200", "2");
    // The message is queued for the refused items alone; for the accepted ones the save must go
    // through with no question.
    if (!c.aceito)
        messages.expect(Information, "Produto com Comprimento cadastrado ou Produto selecionado \rnão pode possuir Comprimentos diversos");
    click(w.get(), "btnConfirmar_Comprimento");
    messages.verify();
    EXPECT_EQ(w->Editando_Comprimentos(), !c.aceito);
    // Asks the server rather than the window, since after a refusal the row of 1200 may still be
    // on screen.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 520 AND ID_Pedido_Venda_Item = %1 "
                                      "AND Comprimento_Pedido_Item = 1200")
                           .arg(c.item)),
              c.aceito ? QStringLiteral("1") : QStringLiteral("0"));
}

// Item 2 is of subgroup 5 but has its own length of 3000, and item 3 is of subgroup 4: both
// refused. Item 1 (subgroup 5, length null) and item 4 (subgroup 6, length 0) are accepted, so a
// zero length counts as none.
INSTANTIATE_TEST_SUITE_P(Itens, PermissaoComprimento,
                         ::testing::Values(CasoPermissaoComprimento{2, false}, CasoPermissaoComprimento{3, false},
                                           CasoPermissaoComprimento{1, true}, CasoPermissaoComprimento{4, true}));

TEST_F(ComprimentosItem, ExclusaoEmPedidoAprovado_Com53PerguntaEExclui_Sem53Recusa)
{
    {
        // The window opened without 53 lives only in this block. Order 527 is approved, and the
        // refusal comes before any question and sends nothing.
        auto w = abrir(527, 2);
        messages.expect(Information, "Somente é permitida a exclusão de Comprimentos em Pedidos de Venda Não Finalizados");
        click(w.get(), "btnExcluir_Comprimento");
        messages.verify();
        EXPECT_TRUE(session.server.applies().empty());
    }
    session.server.grant({}, {53});
    auto w = abrir(527, 2);
    // The number is formatted by the field itself, as in the question. The next check ties the
    // text to the length of 1500, so an empty field could not make both sides agree by accident.
    const QString texto = QStringLiteral("Deseja realmente excluir o Comprimento ") + comprimento(*w, "Comprimento_Pedido_Item")->asString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("1500"))) << texto.toStdString();
    messages.expect(Confirmation, texto, Answer::No);
    click(w.get(), "btnExcluir_Comprimento");
    // The same question with the same length appears again, which shows that answering No left the
    // row in place.
    messages.expect(Confirmation, texto, Answer::Yes);
    click(w.get(), "btnExcluir_Comprimento");
    messages.verify();
    // Item 2 holds the one length order 527 has in the test data, so counting over the whole order
    // must give 0.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 527")), QStringLiteral("0"));
    EXPECT_TRUE(w->cdsVD_Pedido_Item_Comprimento.isEmpty());
    EXPECT_FALSE(w->btnExcluir_Comprimento->isEnabled());
}

// Elimination works on rows not yet saved: it removes the pending one, warns when there is nothing
// left and leaves a row read from the server alone.
TEST_F(ComprimentosItem, EliminarComprimento_RetiraSoOPendente_SemLinhasAvisa)
{
    auto w = abrir(520, 4);
    click(w.get(), "btnAlterar_Comprimento");
    ASSERT_EQ(w->cdsVD_Pedido_Item_Comprimento.recordCount(), 1); // the new row of an empty box
    w->mniEliminar_Comprimento->trigger();
    EXPECT_TRUE(w->cdsVD_Pedido_Item_Comprimento.isEmpty());
    // The box is still in edit but has no rows now, so the second trigger must warn instead of
    // removing.
    messages.expect(Information, "Não há registros para eliminar.");
    w->mniEliminar_Comprimento->trigger();
    messages.verify();
    click(w.get(), "btnCancelar_Comprimento");

    auto outro = abrir(520, 1);
    click(outro.get(), "btnAlterar_Comprimento");
    // The box now holds two rows, the stored 1000 and the pending 1800, with the cursor on the
    // pending one.
    novoComprimento(*outro, "1800", "1");
    outro->mniEliminar_Comprimento->trigger();
    EXPECT_EQ(outro->cdsVD_Pedido_Item_Comprimento.recordCount(), 1); // the row read stays
    EXPECT_EQ(comprimento(*outro, "Comprimento_Pedido_Item")->asDecimal(), vx::Decimal(1000));
}

// Makes one kind of change to an approved order, gives a reason, and compares the command that
// records it, the levels it sends back and what the server then holds for the order.
TEST_P(ReaprovacaoItem, NiveisDaMudanca_RegistroComMotivoAntesDasLinhas)
{
    const CasoReaprovacao &c = GetParam();
    // Without 53 an approved order cannot be changed from this window, and none of the paths below
    // would get as far as asking for the reason.
    session.server.grant({}, {53});
    auto w = abrir(c.pedido, c.item);
    switch (c.mudanca) {
    case MudancaAprovado::Quantidade:
    case MudancaAprovado::CodigoCliente:
        click(w.get(), "btnAlterar");
        ASSERT_TRUE(w->Editando());
        if (c.mudanca == MudancaAprovado::Quantidade)
            item(*w, "Qtde_Total_Pedida_Item_PV")->setAsString(QStringLiteral("2"));
        else
            item(*w, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X9"));
        // The description is confirmed on each save of the item, even when, as here, only the
        // quantity or the customer's code changed. The reason is asked afterwards.
        messages.expect(Confirmation, kCompDescricao + item(*w, "Descricao_Material_PV")->asString(), Answer::Yes);
        motivo("Cliente pediu");
        click(w.get(), "btnconfirmar");
        EXPECT_FALSE(w->Editando());
        break;
    case MudancaAprovado::Entregas:
        click(w.get(), "btnAlterar_Entrega");
        // Moves the date from 1 to 3 February and leaves the quantity at 1, so the total of the
        // dates still equals the item's. This path does not ask about the description.
        w->cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->setAsDate(QDate(2016, 2, 3));
        motivo("Cliente pediu");
        click(w.get(), "btnConfirmar_Entrega");
        EXPECT_FALSE(w->Editando_Datas_Entrega());
        break;
    case MudancaAprovado::Comprimentos:
        click(w.get(), "btnAlterar_Comprimento");
        // The length's quantity goes from 4 to 6 pieces; the length of 1500 itself stays.
        comprimento(*w, "Qtde_Pedido_Item_Compr")->setAsString(QStringLiteral("6"));
        motivo("Cliente pediu");
        click(w.get(), "btnConfirmar_Comprimento");
        EXPECT_FALSE(w->Editando_Comprimentos());
        break;
    }
    messages.verify();
    modals.verify();
    const QStringList gravar = comandos("gravar_alteracao_pedido_venda");
    // One confirmation must record one change, however many rows it saves.
    ASSERT_EQ(gravar.size(), 1);
    // The beginning is checked up to the seconds and the end from the closing date tag on.
    // Together they fix the whole command except for anything written between the seconds and that
    // tag.
    EXPECT_TRUE(gravar[0].startsWith(QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>%1</id_pedido_venda>"
                                                    "<id_resp_alteracao_pv>1</id_resp_alteracao_pv><data_alteracao_pv>10/01/2016 09:00:00")
                                         .arg(c.pedido)))
        << gravar[0].toStdString();
    // The flags stand directly between the reason and the closing tag, so a level that should not
    // be sent back would break the match.
    EXPECT_TRUE(gravar[0].endsWith("</data_alteracao_pv><motivo_alteracao_pv>Cliente pediu</motivo_alteracao_pv>" + QString::fromLatin1(c.niveis)
                                   + "</gravar_alteracao_pedido_venda>"))
        << gravar[0].toStdString();
    // The server wrote the change with its record: back to management's approval.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Pedido_Venda || '/' || Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = %1")
                           .arg(c.pedido)),
              QStringLiteral("2/Cliente pediu"));
    EXPECT_TRUE(comandos("email_sender").isEmpty()) << "the material did not change";
}

// Each macro is a string literal, and literals side by side are joined by the compiler; that is
// how a case lists several levels in a row without a separator.
#define VX_GERENCIA "<sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1</sera_necessario_refazer_aprovacao_do_nivel_gerencia>"
#define VX_CREDITO "<sera_necessario_refazer_aprovacao_do_nivel_credito>-1</sera_necessario_refazer_aprovacao_do_nivel_credito>"
#define VX_DIRETORIA "<sera_necessario_refazer_aprovacao_do_nivel_diretoria>-1</sera_necessario_refazer_aprovacao_do_nivel_diretoria>"
// On order 527 a quantity change sends back all three levels, while the customer's code or a
// length sends back management alone. On 528, whose type is not available, a new delivery date
// sends back management and the board.
INSTANTIATE_TEST_SUITE_P(Mudancas, ReaprovacaoItem,
                         ::testing::Values(CasoReaprovacao{MudancaAprovado::Quantidade, 527, 1, VX_GERENCIA VX_CREDITO VX_DIRETORIA},
                                           CasoReaprovacao{MudancaAprovado::CodigoCliente, 527, 1, VX_GERENCIA},
                                           CasoReaprovacao{MudancaAprovado::Entregas, 528, 1, VX_GERENCIA VX_DIRETORIA},
                                           CasoReaprovacao{MudancaAprovado::Comprimentos, 527, 2, VX_GERENCIA}));
#undef VX_GERENCIA
#undef VX_CREDITO
#undef VX_DIRETORIA

// A changed thickness on an approved order must be notified by mail before it can be saved. The
// first round gives up and nothing is stored; the second sends the mail and the save goes on.
TEST_F(ComprimentosItem, EspessuraAlteradaEmPedidoAprovado_EMailAosResponsaveis_DesistirNadaGrava)
{
    session.server.grant({}, {53});
    auto w = abrir(527, 3);
    // Read before the edit, because the mail quotes the description from before the change as well
    // as the one after it.
    const QString anterior = item(*w, "Descricao_Material_PV")->asString();
    click(w.get(), "btnAlterar");
    item(*w, "Espessura_PV")->setAsString(QStringLiteral("1,60"));
    // Read again after the thickness is set, so that the expected question and mail follow
    // whatever the change did to the description.
    const QString atual = item(*w, "Descricao_Material_PV")->asString();
    const QString corpo = QStringLiteral("Especificações PV/Item Alterado por ") + session.main().Nome_Entidade_Atual
                          + QStringLiteral("\n\nDescrição do Material Anterior ") + anterior
                          + QStringLiteral("\nDescrição do Material Atual    ") + atual;
    // Queues one opening of the mail window and the button that closes it. The button is captured
    // by value because the handler runs after this call has returned; the body can be captured by
    // reference as it lives until the end of the test.
    const auto email = [&](const char *botao) {
        modals.expect("TfrmPG_Envio_EMail", [&, botao](QWidget &j) {
            // The subject pads the order to six digits and the item to two: 527 and 3 give
            // 000527/03. Subject and body are locked, so the user cannot alter what is notified.
            EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Alteração de Especificações do PV: 000527/03"));
            EXPECT_FALSE(find<QLineEdit>(&j, "editAssunto_EMail")->isEnabled());
            // The recipients come from the company's parameter, ana;bia, and not from the order.
            EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), QStringLiteral("ana;bia"));
            EXPECT_EQ(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText(), corpo);
            EXPECT_FALSE(find<QTextEdit>(&j, "richObservacao_Finalizado")->isEnabled());
            click(&j, QString::fromLatin1(botao));
        });
    };
    // Given up: nothing is saved.
    messages.expect(Confirmation, kCompDescricao + atual, Answer::Yes);
    email("btnCancelar");
    // Cancelling the mail asks whether to abort; Yes leads to the final notice. No reason is
    // queued in this round, because the reason must not be asked when the mail was not sent.
    messages
        .expect(Confirmation,
                "Para alterar as especificações do item do PV, uma notificação precisa ser enviada aos responsáveis.\rTem certeza de que "
                "NÃO quer enviar o E-mail? Isso abortará toda a operação.",
                Answer::Yes)
        .expect(Information,
                "Impossível enviar e-mail aos responsáveis sobre o fato de o Material Vendido ter sido alterado! Tente novamente mais tarde!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    // The item stays in edit with the thickness still typed, which is why the second round can
    // simply confirm again.
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(comandos("gravar_alteracao_pedido_venda").isEmpty());

    // "Não" opens the mail again; sent, the item is saved with its reason.
    messages.expect(Confirmation, kCompDescricao + atual, Answer::Yes);
    email("btnCancelar");
    messages.expect(Confirmation,
                    "Para alterar as especificações do item do PV, uma notificação precisa ser enviada aos responsáveis.\rTem certeza de que "
                    "NÃO quer enviar o E-mail? Isso abortará toda a operação.",
                    Answer::No);
    // After No the same mail window opens once more, and only the sent mail lets the save reach
    // the question for the reason.
    email("btnEnviar");
    motivo("Espessura");
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(w->Editando());
    const QStringList enviados = comandos("email_sender");
    // The list ana;bia is split into one command per person, sent in the listed order.
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("ana"))) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[1].contains(QStringLiteral("bia"))) << enviados[1].toStdString();
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("Alteração de Especificações do PV: 000527/03")));
    // 1,60 times 100 read as an integer gives 160, so the check does not depend on how the
    // database writes decimals.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(Espessura_PV * 100 AS INTEGER) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 3")),
              QStringLiteral("160"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527")), QStringLiteral("Espessura"));
}

// The reason is mandatory: spaces do not count, the window stays open after the warning, and the
// change is saved once a real text is given.
TEST_F(ComprimentosItem, MotivoEmBrancoAvisaEReabreAteSerInformado)
{
    session.server.grant({}, {53});
    auto w = abrir(527, 2);
    click(w.get(), "btnAlterar_Comprimento");
    comprimento(*w, "Qtde_Pedido_Item_Compr")->setAsString(QStringLiteral("7"));
    modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [this](QWidget &j) {
        typeText(&j, "lbl_Motivo_Alteracao", QStringLiteral("   "));
        // Queued inside the handler, just before the click that raises it, because the warning
        // appears while the reason window is still open.
        messages.expect(Information, "É obrigatório informar um motivo para a Alteração de um PV Aprovado!");
        click(&j, "btnSair");
        EXPECT_TRUE(j.isVisible());
        // Replaces the spaces instead of typing after them, since the stored reason is compared
        // exactly below.
        replaceText(&j, "lbl_Motivo_Alteracao", QStringLiteral("Quantidade"));
        click(&j, "btnSair");
    });
    click(w.get(), "btnConfirmar_Comprimento");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 527")), QStringLiteral("Quantidade"));
}
