// The fixed-asset windows: the values of an asset by the direction of its movements, the plate's
// zeros and its uniqueness among the group's active assets, the rate and unit rules, the
// inclusion command as sent and the list standing on the new asset, the manual movements'
// checks and their commands, the deletion of a receipt's movement, the write-off's balance
// rule and the server's refusals shown; the subgroup register's required accounts.

#include "client/assets/UfrmAF_Ativo_Fixo.h"
#include "client/assets/UfrmAF_Ativo_Fixo_Movimento.h"
#include "client/assets/UfrmAF_Ativo_Fixo_Procura.h"
#include "client/assets/UfrmAF_Processar_Depreciacao.h"
#include "client/assets/UfrmAF_Procura_Ativo_Fixo.h"
#include "client/assets/UfrmAlterar_Valor_Depreciacao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/assets/UfrmAF_Cadastros.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 9, 3 of group 7. Asset 10 (0000010, company 1) has an inclusion
// of 1.000,00 on 10/05/2024, an entry of 200,00, an exit of 100,00 and a depreciation of 50,00;
// 11 (0000123) is active in company 2, 12 (0000456) written off there, 13 (0000789) active in
// company 3; 14 (0000014) came with receipt 70 of Forjaria; 15 (0000015) is worth 0,01.
const char *const kAtivos = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo'), (7, 'Outro');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9), (3, 'Outra', 7);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (6101, 1, 'PRENSA HIDRÁULICA');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (3003, 1, 'Forjaria Alfa Ltda', 'Forjaria');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb) VALUES
  (70, 1, 3003, 4512, '2024-02-01 00:00:00');
INSERT INTO AF_Unidade_Depreciacao (ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao) VALUES (1, 'Anual'), (2, 'Mensal');
INSERT INTO AF_Grupo (ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo, Percentual_Depreciacao, ID_Unidade_Depreciacao) VALUES
  (1, 'Máquinas', 10, 1), (2, 'Informática', 20, 1);
INSERT INTO AF_SubGrupo (ID_SubGrupo_Ativo_Fixo, ID_Grupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo, ID_CContabil_Depreciacao,
  ID_CContabil_Fundo_Depreciacao) VALUES (1, 1, 'Prensas', '42102', '12101'), (2, 2, 'Computadores', '42103', '12101');
INSERT INTO AF_Tipo_Movimento (ID_AF_Tipo_Movimento, Descr_AF_Tipo_Movimento) VALUES (1, 'Inclusão'), (2, 'Depreciação'),
  (5, 'Entrada por Transferência'), (6, 'Saída por Transferência'), (8, 'Entrada Manual'), (9, 'Saída Manual');
INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, ID_Produto, Data_Aquisicao, Valor_Aquisicao, Observacao,
  Data_da_Baixa, ID_SubGrupo_Ativo_Fixo) VALUES
  (10, '0000010', 1, 6101, '2024-05-10 00:00:00', 1000, 'Prensa', NULL, 1),
  (11, '0000123', 2, 6101, '2024-01-10 00:00:00', 100, 'Filial', NULL, 1),
  (12, '0000456', 2, 6101, '2024-01-10 00:00:00', 100, 'Baixado', '2024-06-30 00:00:00', 1),
  (13, '0000789', 3, 6101, '2024-01-10 00:00:00', 100, 'Outro grupo', NULL, 1),
  (14, '0000014', 1, 6101, '2024-02-01 00:00:00', 500, 'AR: 000070', NULL, 2),
  (15, '0000015', 1, 6101, '2024-02-01 00:00:00', 0.01, 'Quase zero', NULL, 2);
INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, Valor_do_Movimento, ID_Recebimento,
  ID_Recebimento_Item) VALUES
  (10, '2024-05-10 00:00:00', 1, 1000, NULL, NULL), (10, '2024-05-20 00:00:00', 8, 200, NULL, NULL),
  (10, '2024-05-21 00:00:00', 9, 100, NULL, NULL), (10, '2024-05-31 00:00:00', 2, 50, NULL, NULL),
  (14, '2024-02-01 00:00:00', 1, 500, 70, 1), (15, '2024-02-01 00:00:00', 1, 0.01, NULL, NULL);
UPDATE AF_Ativo_Fixo SET CIAP_Total_ICMS_a_Recuperar = 30 WHERE ID_Ativo_Fixo = 10;
UPDATE AF_Ativo_Fixo SET CIAP_Total_ICMS_a_Recuperar = 80, Propriedade_Atual = 'Oficina Norte' WHERE ID_Ativo_Fixo = 14;
UPDATE AF_Ativo_Fixo SET Observacao = 'Doada por O''Brien' WHERE ID_Ativo_Fixo = 15;
)";

// Common ground of the tests: the rows of kAtivos on a test server, a user with rights on the
// asset table, a clock that stands still and the queue of expected modal windows. Later fixtures
// derive from it and add rights or rows in their own constructors, which run after this one.
class AtivoFixo : public RegistroTeste {
protected:
    AtivoFixo() : RegistroTeste(QString::fromUtf8(kAtivos))
    {
        // Behaviour 152 is given and 150 is not. DepreciationValue_MenuNeedsBehaviour150 relies on
        // that gap, and ValorDepreciacao closes it with a grant of its own.
        session.server.grant({QStringLiteral("AF_Ativo_Fixo")},
                             {152});
        // Company 3 stays outside the list, as it stays outside group 9 in the rows.
        session.server.allowCompanies({1, 2});
    }

    // The asset window standing on the asset.
    std::unique_ptr<TfrmAF_Ativo_Fixo> janela(int ativo)
    {
        auto w = abrir<TfrmAF_Ativo_Fixo>();
        // 0 means no particular asset: the window stays where it opened, which is enough for a
        // test that starts with an inclusion.
        if (ativo > 0) {
            // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do
            // not compile in a function that returns the window.
            EXPECT_TRUE(w->cdsAF_Ativo_Fixo.locate(QStringLiteral("ID_Ativo_Fixo"), vx::Value(ativo)));
        }
        return w;
    }

    // A new asset with every required field but the plate.
    void preencher(TfrmAF_Ativo_Fixo &w, const QString &placa)
    {
        // The inclusion has to start first: the fields filled below belong to the new record.
        click(&w, "btnIncluir");
        // Takes the place of the product search under its class name. It must be alive when
        // btnProcura_Produto is clicked, hence a local of the whole helper.
        JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
        // Registered before the click, because the click does not return until the modal window
        // closes. The function plays the user: it checks what the caller asked for, leaves the
        // chosen product as a property and accepts.
        modals.expect("TfrmCE_Procura_Produto", [](QWidget &p) {
            EXPECT_TRUE(p.property("Somente_Materiais_Improdutivos").toBool());
            p.setProperty("ID_Produto_Selecionado", 6101);
            accept(p);
        });
        click(w.btnProcura_Produto);
        modals.verify();
        EXPECT_EQ(w.edtDescricao_Produto->text(), QStringLiteral("PRENSA HIDRÁULICA"));
        auto *placaEdit = find<vx::DBEdit>(&w, "dbedtIdentificador");
        typeText(placaEdit, placa);
        // Leaving the field is what completes the plate: "123" turns into "0000123" here, not
        // while typing.
        leave(placaEdit);
        replaceText(find<vx::DBDateEdit>(&w, "dbdeData_Aquisicao"), QStringLiteral("10/05/2024"));
        leave(find<vx::DBDateEdit>(&w, "dbdeData_Aquisicao"));
        // A typed value uses the decimal comma; the same 1500,5 shows up again in the command and
        // as 1.500,50 on the screen.
        replaceText(find<vx::DBCalcEdit>(&w, "dbcalcValor_Aquisicao"), QStringLiteral("1500,5"));
        leave(find<vx::DBCalcEdit>(&w, "dbcalcValor_Aquisicao"));
        typeText(find<vx::DBEdit>(&w, "dbedtObservacao"), QStringLiteral("Nova prensa"));
        leave(find<vx::DBEdit>(&w, "dbedtObservacao"));
        // The group goes first and its subgroup second: Prensas is a subgroup of Máquinas in the
        // rows above.
        chooseInCombo(w.cbGrupo, QStringLiteral("Máquinas"));
        chooseInCombo(find<vx::DBLookupComboBox>(&w, "dblkpID_SubGrupo_Ativo_Fixo"), QStringLiteral("Prensas"));
    }

    // Today is 10/06/2024 for the whole test, later than the movements of kAtivos, so results do
    // not depend on the day the tests run.
    FixedClock relogio{QDateTime(QDate(2024, 6, 10), QTime(10, 0))};
    Modals modals;
};

} // namespace

// Movement types are sorted into three sums: inclusion and manual entry add up to 1000 + 200 =
// 1200, the manual exit gives 100 and the depreciation 50. The balance is 1200 - 100 - 50 = 1050.
TEST_F(AtivoFixo, Display_ValuesByTheDirectionOfTheMovements_AndTheReceiptItCameWith)
{
    auto w = janela(10);
    EXPECT_EQ(w->edtAdicoes->text(), QStringLiteral("1.200,00"));
    EXPECT_EQ(w->edtBaixas->text(), QStringLiteral("100,00"));
    EXPECT_EQ(w->edtDepreciacoes->text(), QStringLiteral("50,00"));
    EXPECT_EQ(w->edtSaldo->text(), QStringLiteral("1.050,00"));
    EXPECT_EQ(w->edtDescricao_Produto->text(), QStringLiteral("PRENSA HIDRÁULICA"));
    EXPECT_EQ(w->cbGrupo->displayValue(), QStringLiteral("Máquinas"));
    // No movement of asset 10 carries a receipt, so the receipt number is blank and there is no
    // invoice to show details of.
    EXPECT_EQ(w->edtAR->text(), QString());
    EXPECT_FALSE(w->btnDetalhes_Nota_Aquisicao->isEnabled());

    // Moving the list to another asset must refresh the fields that are worked out and not bound
    // to a column. From asset 14's movement comes receipt 70, from the receipt its invoice 4512
    // and date, and from the third party the legal name, not the trade name Forjaria.
    ASSERT_TRUE(w->cdsAF_Ativo_Fixo.locate(QStringLiteral("ID_Ativo_Fixo"), vx::Value(14)));
    EXPECT_EQ(w->edtAR->text(), QStringLiteral("70"));
    EXPECT_EQ(w->edtNota_Fiscal_Aquisicao->text(), QStringLiteral("4512"));
    EXPECT_EQ(w->edtData_Emissao_Aquisicao->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(w->edtFornecedor->text(), QStringLiteral("Forjaria Alfa Ltda"));
    EXPECT_TRUE(w->btnDetalhes_Nota_Aquisicao->isEnabled());
    // The asset stores just its subgroup; the group shown is found through it: subgroup 2 belongs
    // to group 2.
    EXPECT_EQ(w->cbGrupo->displayValue(), QStringLiteral("Informática"));
    EXPECT_EQ(w->edtSaldo->text(), QStringLiteral("500,00"));
}

// Runs one inclusion through a refusal and then a success in the same window, so that the refused
// attempt is also shown to leave the typed data in place.
TEST_F(AtivoFixo, Plate_TakesItsZeros_IsRefusedWhenActiveInTheGroup_AndTheNewAssetIsIncludedByCommand)
{
    auto w = janela(0);
    preencher(*w, QStringLiteral("123"));
    EXPECT_EQ(find<vx::DBEdit>(w.get(), "dbedtIdentificador")->text(), QStringLiteral("0000123"));
    // Plate 0000123 belongs to asset 11, active in company 2. The new asset is for company 1, but
    // both companies are in group 9, and uniqueness is judged over the group.
    messages.expect(Information, "Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());

    // Company 2's asset written off, the plate is free again.
    session.server.exec(QStringLiteral("UPDATE AF_Ativo_Fixo SET Data_da_Baixa = '2024-06-01 00:00:00' WHERE ID_Ativo_Fixo = 11;"));
    // The same record is confirmed again without retyping, so the plate has to be looked up anew
    // on the server at each confirmation.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The list holds one command although the button was clicked twice: the refused click sent
    // nothing. The text is compared in full, so the element order, the date as dd/mm/yyyy and the
    // decimal comma are part of what is checked.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("inserir_movimento_inclusao_manual_ativo_fixo")),
              QStringList({QStringLiteral("<inserir_movimento_inclusao_manual_ativo_fixo><identificador>0000123</identificador>"
                                          "<id_empresa>1</id_empresa><data_aquisicao>10/05/2024</data_aquisicao>"
                                          "<valor_aquisicao>1500,5</valor_aquisicao></inserir_movimento_inclusao_manual_ativo_fixo>")}));
    // The server chooses the key, so the newest asset is found as the highest one.
    const QString novo = servidor(QStringLiteral("SELECT MAX(ID_Ativo_Fixo) FROM AF_Ativo_Fixo"));
    EXPECT_EQ(w->cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_Ativo_Fixo"))->asString(), novo) << "the list stands on it";
    EXPECT_EQ(w->edtAdicoes->text(), QStringLiteral("1.500,50"));
    // One movement, the inclusion itself: 1500,50 was recorded once and not once by the window and
    // again by the command.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = ") + novo), QStringLiteral("1"));
}

// Four attempts on the same asset: rate without unit, unit without rate, a rate of zero, and
// neither. The last is valid, since an asset need not have a rate of its own.
TEST_F(AtivoFixo, RateAndUnit_GivenTogetherAndNotZero)
{
    struct Caso {
        const char *percentual;
        const char *unidade; // nullptr: none chosen
        const char *mensagem; // nullptr: saved
    };
    // The messages are matched letter by letter, including the two spaces after "informou" in the
    // second one.
    const Caso casos[] = {
        {"5", nullptr, "Você informou o Percentual de Depreciação, mas não informou a Unidade!!!"},
        {"", "Anual", "Você informou  a Unidade de Depreciação, mas não informou o Percentual!!!"},
        {"0", "Anual", "Percentual de Depreciação não pode ser zero!!!"},
        {"", nullptr, nullptr},
    };
    auto w = janela(10);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.percentual);
        click(w.get(), "btnAlterar");
        auto *percentual = find<vx::DBCalcEdit>(w.get(), "dbcalcPerc_Depreciacao_Especifica");
        // An empty text in the table means the field is not touched at all, so it keeps the null
        // it has in the rows.
        if (*c.percentual)
            replaceText(percentual, QString::fromLatin1(c.percentual));
        leave(percentual);
        if (c.unidade)
            chooseInCombo(find<vx::DBLookupComboBox>(w.get(), "dblkpID_Unidade_Depreciacao"), QString::fromUtf8(c.unidade));
        if (c.mensagem)
            messages.expect(Information, c.mensagem);
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refused confirmation leaves the window in edit mode and an accepted one ends it, so
        // this one comparison covers both outcomes.
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr);
        // Back to browsing, or the next round's btnAlterar would meet a window that is still
        // editing, with the refused values in it.
        if (w->Editando())
            click(w.get(), "btnCancelar");
    }
    // Distinguishes null from 0: the saved record must hold no rate, and a stored zero would come
    // back as a number here and fail.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COALESCE(CAST(Perc_Depreciacao_Especifica AS VARCHAR(10)), 'nulo') FROM AF_Ativo_Fixo "
                                      "WHERE ID_Ativo_Fixo = 10")),
              QStringLiteral("nulo"));
}

// Follows asset 15 through its write-off and back: refused with a balance, dated once the balance
// is zero, closed to alteration while dated, and open again after the date is removed.
TEST_F(AtivoFixo, WriteOff_NeedsAZeroBalance_AndAskedDateIsSaved)
{
    auto w = janela(15);
    ASSERT_TRUE(w->btnData_Baixa->isVisible());
    // The balance is 0,01, the smallest amount above zero in two decimals, so a check that rounded
    // to whole units would let it through.
    messages.expect(Information, "O Saldo do Ativo deve estar Zerado para que seja preenchida a Data da Baixa!!!");
    click(w->btnData_Baixa);
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 15 AND Data_da_Baixa IS NULL")), "1");

    // An exit of the whole value brings the balance to 0: the date is asked and saved.
    session.server.exec(QStringLiteral("INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, "
                                       "Valor_do_Movimento) VALUES (15, '2024-06-01 00:00:00', 9, 0.01);"));
    // The exit went straight into the server's table and the window was not reopened, so the
    // button has to see the new balance of 0.01 - 0.01 = 0 by itself before it asks for the date.
    messages.expectInput("Informe a Data da Baixa do Ativo", QString("30/06/2024"));
    click(w->btnData_Baixa);
    messages.verify();
    // The column holds date and time; the first ten characters are the date.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Data_da_Baixa FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 15")).left(10), "2024-06-30");
    // The date is stored by the button alone, without the window being put in edit mode or left in
    // it.
    EXPECT_FALSE(w->Editando());

    // Written off: no alteration; the date is removed on confirmation.
    messages.expect(Information, "Impossível alterar este Ativo. Ativo já baixado!!!");
    // This refusal and the question below are both settled by the one verify after the second
    // click, so they have to appear in the order they were queued.
    click(w.get(), "btnAlterar");
    messages.expect(Confirmation, "Deseja realmente retirar a Data da Baixa do Ativo?", Answer::Yes);
    click(w->btnData_Baixa);
    messages.verify();
    // Removing the date stores null, which is what the active assets have.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 15 AND Data_da_Baixa IS NULL")), "1");
}

// Asset 10 has four movements; the refusal must come before any question, and the row must still
// be there afterwards.
TEST_F(AtivoFixo, Delete_OnlyWithoutMovements)
{
    auto w = janela(10);
    messages.expect(Information, "Exclusão Manual de Ativo Fixo não permitida");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 10")), "1");
}

// ---- The movement window ----

class Movimento : public AtivoFixo {
protected:
    // Opens the movement window the way its caller does: key and plate are assigned first and the
    // window is shown afterwards, with its list ready for the tests to read as soon as this
    // returns.
    std::unique_ptr<TfrmAF_Ativo_Fixo_Movimento> movimentos(int ativo, const char *placa)
    {
        auto w = std::make_unique<TfrmAF_Ativo_Fixo_Movimento>(&session.main());
        w->ID_Ativo_Fixo = ativo;
        w->Identificador = QString::fromLatin1(placa);
        showWindow(w.get());
        return w;
    }

    // Fills the entry fields without clicking, so a test can queue its expected message between
    // the two. The value is written with a decimal point, as in 1050.01, unlike text typed in a
    // field; an empty type is used to leave the choice blank.
    void lancar(TfrmAF_Ativo_Fixo_Movimento &w, const char *data, const char *valor, const char *tipo)
    {
        w.edtData_Movimento->setDate(QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy")));
        w.calcValor->setValue(vx::Decimal::fromString(QString::fromLatin1(valor)));
        escolher(w.cbTipo, QString::fromUtf8(tipo));
    }
};

// Each refused row breaks a single rule and is right in everything else, so its message can come
// from that rule alone. The last row sits exactly on two limits and must pass.
TEST_F(Movimento, ManualMovement_ChecksInOrder_AndSendsWhatPasses)
{
    struct Caso {
        const char *data, *valor, *tipo, *mensagem; // mensagem nullptr: sent
        const char *enviado;
    };
    // Asset 10 is worth 1050 and was acquired on 10/05/2024. An exit of 1050.01 is a cent too much
    // while 1050 is allowed; 09/05 is a day too early while 10/05 is allowed. Saída is sent as
    // movement type 9, the manual exit of the type table.
    const Caso casos[] = {
        {"10/05/2024", "10", "", "Informe o Tipo do Movimento", nullptr},
        {"10/05/2024", "0", "Entrada", "Informe um valor válido", nullptr},
        {"10/05/2024", "1050.01", "Saída", "Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!", nullptr},
        {"09/05/2024", "10", "Entrada", "Data do Movimento informada não permitida. Verifique", nullptr},
        {"10/05/2024", "1050", "Saída", nullptr,
         "<incluir_movimento_manual_ativo_fixo><id_ativo_fixo>10</id_ativo_fixo><data_movimento>10/05/2024</data_movimento>"
         "<valor_movimento>1050</valor_movimento><tipo_movimento>9</tipo_movimento></incluir_movimento_manual_ativo_fixo>"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Forgets the commands of earlier rows, so the comparison below sees what this row sent
        // and nothing else.
        session.server.clearRecords();
        // A new window for each row: the accepted one closes itself, and the refused ones would
        // keep the values entered before.
        auto w = movimentos(10, "0000010");
        // The list runs by date: 10/05, 20/05, 21/05 and 31/05. It is the same in every round
        // because the one row that adds a movement is the last.
        EXPECT_EQ(coluna(w->cdsMovimento, QStringLiteral("Descr_AF_Tipo_Movimento")),
                  QStringList({"Inclusão", "Entrada Manual", "Saída Manual", "Depreciação"}));
        lancar(*w, c.data, c.valor, c.tipo);
        if (c.mensagem)
            messages.expect(Information, c.mensagem);
        click(w->btnIncluir_Movimento);
        messages.verify();
        EXPECT_EQ(session.server.commandTexts(QStringLiteral("incluir_movimento_manual_ativo_fixo")),
                  c.enviado ? QStringList({QString::fromUtf8(c.enviado)}) : QStringList());
        // Rejected is also the result of a dialog that was never closed, so for the refused rows
        // this says that the window was not accepted.
        EXPECT_EQ(w->result(), c.enviado ? QDialog::Accepted : QDialog::Rejected);
    }
    // The exit of 100 from kAtivos and the 1050 just sent; the refused exit of 1050.01 left
    // nothing.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = 10 AND ID_AF_Tipo_Movimento = 9")),
              "2");
}

TEST_F(Movimento, ServerRefusal_IsShown_AndTheWindowStays)
{
    // Tests the path where the window finds nothing to object to and the server does. The
    // command's handler is replaced by one that refuses with a text of its own, so that text can
    // reach the screen from nowhere else.
    auto w = movimentos(10, "0000010");
    // Written off meanwhile on another workstation: the window's own check passes first.
    session.server.core().commands().add(QStringLiteral("SCT"), QStringLiteral("incluir_movimento_manual_ativo_fixo"),
                                         [](vx::server::CommandContext &ctx) -> QString {
                                             ctx.refuse(QStringLiteral("Impossível incluir movimento para este ativo. Ativo já baixado!!!"));
                                         });
    lancar(*w, "11/05/2024", "10", "Entrada");
    messages.expect(Information, "Impossível incluir movimento para este ativo. Ativo já baixado!!!");
    click(w->btnIncluir_Movimento);
    messages.verify();
    // The window stays open, so the user can correct the entry or leave.
    EXPECT_TRUE(w->isVisible());
}

// The origin of the asset decides first and the question follows: an asset that came with a
// receipt is refused without being asked about.
TEST_F(Movimento, Delete_OnlyManualMovements_AfterTheQuestion)
{
    // The inclusion of asset 14 carries receipt 70, which marks it as not entered by hand.
    auto recebido = movimentos(14, "0000014");
    messages.expect(Information, "Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos");
    click(recebido->btnExcluir_Movimento);
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = 14")), "1");

    auto w = movimentos(10, "0000010");
    // The deletion works on the current row, so the cursor is set on purpose; the list opens with
    // the inclusion among its rows, and that is not the one meant.
    ASSERT_TRUE(w->cdsMovimento.locate(QStringLiteral("Descr_AF_Tipo_Movimento"), vx::Value(QStringLiteral("Entrada Manual"))));
    messages.expect(Confirmation, "Confirma a Exclusão do Movimento Selecionado?", Answer::Yes);
    click(w->btnExcluir_Movimento);
    messages.verify();
    // Read from the window's own list, so the list must have been loaded again after the deletion.
    EXPECT_EQ(coluna(w->cdsMovimento, QStringLiteral("Descr_AF_Tipo_Movimento")), QStringList({"Inclusão", "Saída Manual", "Depreciação"}));
}

// Two halves: with a plate the box widens the list to the assets of the group with that plate, and
// without one it is refused and cleared.
TEST_F(Movimento, AllBranches_ShowsThePlateInTheGroup_OnlyWithAPlate)
{
    // Gives asset 11 of company 2 the plate of asset 10 and an entry by transfer of 1050, as if
    // the asset had moved between the two companies.
    session.server.exec(QStringLiteral("UPDATE AF_Ativo_Fixo SET Identificador = '0000010' WHERE ID_Ativo_Fixo = 11;"
                                       "INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, "
                                       "Valor_do_Movimento) VALUES (11, '2024-07-01 00:00:00', 5, 1050);"));
    auto w = movimentos(10, "0000010");
    click(w->chkTodas_Filiais);
    // Four movements of asset 10 and one of asset 11. The latter is dated 01/07/2024, after the
    // others, and so comes last.
    EXPECT_EQ(coluna(w->cdsMovimento, QStringLiteral("Nome_Empresa")), QStringList({"Matriz", "Matriz", "Matriz", "Matriz", "Filial"}));
    // Puts the cursor on the row of Filial, so the refusal concerns that movement and not one of
    // asset 10's own.
    w->cdsMovimento.last();
    messages.expect(Information, "Impossível excluir este movimento. Movimento pertence à Ativo já Baixado!!!");
    click(w->btnExcluir_Movimento);
    messages.verify();

    auto semPlaca = movimentos(10, "");
    messages.expect(Information, "Ativo não possui Identificador (Placa). Impossível consultar outras filiais!!!");
    click(semPlaca->chkTodas_Filiais);
    messages.verify();
    // The box must not stay ticked after the refusal, or it would claim a list of branches that is
    // not shown.
    EXPECT_FALSE(semPlaca->chkTodas_Filiais->isChecked());
}

// ---- The registers ----

TEST_F(AtivoFixo, SubGroup_NeedsBothAccounts_PickedThroughTheAccountSearch)
{
    // The base fixture grants rights on the asset register; the subgroup register is opened under
    // another name and needs its own.
    session.server.grant({QStringLiteral("AF_SubGrupo_Ativo_Fixo")});
    // The subgroups in kAtivos refer to these accounts by number. Without these rows there would
    // be no descriptions to show.
    session.server.exec(QStringLiteral("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil) VALUES "
                                       "(1, '42102', 'ENERGIA ELÉTRICA'), (1, '12101', 'MÁQUINAS E EQUIPAMENTOS');"));
    auto w = abrir<TfrmAF_SubGrupo_Ativo_Fixo>();
    // The register opens on subgroup Prensas, whose depreciation account is 42102.
    EXPECT_EQ(w->edtDescricao_Depreciacao->text(), QStringLiteral("ENERGIA ELÉTRICA"));
    EXPECT_FALSE(w->btnConta_Depreciacao->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->btnConta_Depreciacao->isEnabled());
    chooseInCombo(find<vx::DBLookupComboBox>(w.get(), "dblkpID_Grupo_Ativo_Fixo"), QStringLiteral("Máquinas"));
    typeText(find<vx::DBEdit>(w.get(), "dbedtDescricao_SubGrupo_Ativo_Fixo"), QStringLiteral("Tornos"));
    // Neither account is filled in, yet one message appears, naming the depreciation account; the
    // check stops at the first empty field. The line break in the text is a carriage return.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Conta de Depreciação antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();

    JanelaSubstituta procura(QStringLiteral("TfrmCT_Procura_Plano_Conta"));
    // Both buttons open the same search, so they get the same answer, and the saved pair is
    // 12101/12101.
    for (QPushButton *b : {w->btnConta_Depreciacao, w->btnConta_Fundo_Depreciacao}) {
        // An expectation serves one opening, so it is queued again for each button.
        modals.expect("TfrmCT_Procura_Plano_Conta", [](QWidget &p) {
            // A property that was never set also converts to false. Testing that it is valid first
            // shows that the caller did set it, and that the false below is its own choice.
            EXPECT_TRUE(p.property("Permitir_Multipla_Selecao_de_Contas_Contabeis").isValid());
            EXPECT_FALSE(p.property("Permitir_Multipla_Selecao_de_Contas_Contabeis").toBool());
            EXPECT_FALSE(p.property("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras").toBool());
            p.setProperty("ID_Conta_Contabil", QStringLiteral("12101"));
            p.setProperty("Descricao_Conta_Contabil", QStringLiteral("MÁQUINAS E EQUIPAMENTOS"));
            accept(p);
        });
        click(b);
        modals.verify();
    }
    EXPECT_EQ(w->edtDescricao_Fundo_Depreciacao->text(), QStringLiteral("MÁQUINAS E EQUIPAMENTOS"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->btnConta_Depreciacao->isEnabled());
    // The two keys are joined into one text, so a single comparison covers both columns, and a
    // null in either would spoil it.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_CContabil_Depreciacao || '/' || ID_CContabil_Fundo_Depreciacao FROM AF_SubGrupo "
                                      "WHERE Descricao_SubGrupo_Ativo_Fixo = 'Tornos'")),
              QStringLiteral("12101/12101"));
}

TEST_F(AtivoFixo, DepreciationValue_MenuNeedsBehaviour150)
{
    // The pop-up acts only with behaviour 150, which this user lacks.
    TfrmAF_Ativo_Fixo_Movimento m(&session.main());
    // Asset 10 has a depreciation of 50,00, so a lack of something to alter is not the reason for
    // the disabled menu.
    m.ID_Ativo_Fixo = 10;
    showWindow(&m);
    EXPECT_FALSE(m.Alterar_Valor_Depreciacao1->isEnabled());
}

// Covers the cost centre, which the user cannot type: it is picked in a search that opens only
// while a record is being edited.
TEST_F(AtivoFixo, Department_CostCentrePickedOnlyWhileEditing_AndShownByItsGroup)
{
    session.server.grant({QStringLiteral("AF_Departamento")});
    // One department in each of the two companies, so that a list that ignores the current company
    // would show two rows.
    session.server.exec(QStringLiteral("INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'ADMINISTRAÇÃO');"
                                       "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Centro_Custo_Grupo, Descricao_CC) VALUES (101, 1, 'CONTABILIDADE');"
                                       "INSERT INTO AF_Departamento (ID_Departamento, ID_Empresa, ID_Centro_Custo, Descricao_Departamento) VALUES "
                                       "(1, 1, 101, 'Administrativo'), (2, 2, 101, 'Da filial');"));
    auto w = abrir<TfrmAF_Departamento>();
    EXPECT_EQ(coluna(w->cdsAF_Departamento, QStringLiteral("Descricao_Departamento")), QStringList({"Administrativo"}));
    // Group and centre are joined by a dash; the picker hands back its description in the same
    // form.
    EXPECT_EQ(w->edtCentro_Custo->text(), QStringLiteral("ADMINISTRAÇÃO - CONTABILIDADE"));
    EXPECT_FALSE(w->btnCentro_Custo->isEnabled());
    click(w.get(), "btnIncluir");
    typeText(find<vx::DBEdit>(w.get(), "dbedtDescricao_Departamento"), QStringLiteral("Oficina"));
    JanelaSubstituta procura(QStringLiteral("TfrmPG_Procura_Centro_Custo"));
    // The search returns through two properties: the key to store and the text to show.
    modals.expect("TfrmPG_Procura_Centro_Custo", [](QWidget &p) {
        p.setProperty("ID_Centro_Custo_Selecionado", 101);
        p.setProperty("Descricao_CC_Selecionado", QStringLiteral("ADMINISTRAÇÃO - CONTABILIDADE"));
        accept(p);
    });
    click(w->btnCentro_Custo);
    modals.verify();
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->btnCentro_Custo->isEnabled());
    // The company was neither typed nor picked: the new record takes the current one, 1.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa || '/' || ID_Centro_Custo FROM AF_Departamento WHERE Descricao_Departamento = 'Oficina'")),
              QStringLiteral("1/101"));
}

// Checks each sentence twice: its text, character by character, and the assets it brings when the
// server runs it. The text shows the order and quoting of the conditions, and the run shows that
// the sentence is valid and selects what it should.
TEST_F(AtivoFixo, Search_ConditionsInOrder_TypedTextsQuoted)
{
    // With nothing filled in the sentence still limits the company. The doubled spaces belong to
    // the expected text, as do the four spaces before each "and" in the cases.
    const QString base = QStringLiteral("Select *  From AF_Ativo_Fixo  Where ID_Empresa = 1");
    struct Caso {
        std::function<void(TfrmAF_Ativo_Fixo_Procura &)> preencher;
        QString sentenca;
        QStringList ativos;
    };
    // Assets 10, 14 and 15 are the three of company 1. In the second case the typed blanks are
    // dropped and the apostrophe is doubled, which keeps it inside the SQL text and finds Doada
    // por O'Brien, asset 15.
    const Caso casos[] = {
        {[](TfrmAF_Ativo_Fixo_Procura &) {}, base, {"10", "14", "15"}},
        {[](TfrmAF_Ativo_Fixo_Procura &w) { typeText(w.edtObservacao, "  O'Brien "); },
         base + "    and LTrim(RTrim(Observacao)) Like '%O''Brien%'", {"15"}},
        // The plate takes its zeros; the code is a number.
        {[](TfrmAF_Ativo_Fixo_Procura &w) {
             // Typed plate first and code second, but the sentence has the code first: the order
             // of the conditions is fixed and does not follow the order of typing.
             typeText(w.edtIdentificador, "14");
             typeText(w.edtCodigo, "14");
         },
         base + "    and ID_Ativo_Fixo = 14    and Identificador = '0000014'", {"14"}},
        // Only the initial acquisition date: no date condition.
        {[](TfrmAF_Ativo_Fixo_Procura &w) { w.edtData_Inicial->setDate(QDate(2024, 5, 1)); }, base, {"10", "14", "15"}},
        {[](TfrmAF_Ativo_Fixo_Procura &w) {
             // With both dates given, the final one runs to 23:59:59, so that a row with a time on
             // the last day is still taken. Assets 14 and 15, acquired on 01/02/2024, lie on that
             // edge.
             w.edtData_Inicial->setDate(QDate(2024, 1, 1));
             w.edtData_Final->setDate(QDate(2024, 2, 1));
         },
         base + "    and Data_Aquisicao >= '20240101'    and Data_Aquisicao <= '20240201 23:59:59'", {"14", "15"}},
        {[](TfrmAF_Ativo_Fixo_Procura &w) {
             // The group adds no condition of its own; it leads to the subgroup. Assets 14 and 15
             // are both of subgroup 2, and the owner Oficina Norte leaves 14.
             chooseInCombo(w.cbGrupo, QStringLiteral("Informática"));
             chooseInCombo(w.dblkpSubGrupo, QStringLiteral("Computadores"));
             typeText(w.edtPropriedade_Atual, "Norte");
         },
         base + "    and ID_SubGrupo_Ativo_Fixo = 2    and Propriedade_Atual Like '%Norte%'", {"14"}},
        // "Valor Inicial" 0: no CIAP condition, whatever the final value.
        {[](TfrmAF_Ativo_Fixo_Procura &w) { w.edtCIAP_Final->setValue(vx::Decimal::fromString(u"50")); }, base, {"10", "14", "15"}},
        {[](TfrmAF_Ativo_Fixo_Procura &w) {
             // Both ends count: asset 14, with exactly 80, is taken along with asset 10 and its
             // 30. The numbers go into the sentence with a decimal point, as SQL needs, and
             // without quotes.
             w.edtCIAP_Inicial->setValue(vx::Decimal::fromString(u"25.5"));
             w.edtCIAP_Final->setValue(vx::Decimal::fromString(u"80"));
         },
         base + "    and CIAP_Total_ICMS_a_Recuperar >= 25.5    and CIAP_Total_ICMS_a_Recuperar <= 80", {"10", "14"}},
    };
    for (const Caso &c : casos) {
        // A new window for each case, because a successful filter closes it and the fields would
        // keep the previous criteria.
        auto w = abrir<TfrmAF_Ativo_Fixo_Procura>();
        EXPECT_EQ(w->windowTitle(), "Procura de Ativo Fixo");
        c.preencher(*w);
        click(w.get(), "btnFiltrar");
        EXPECT_FALSE(w->isVisible());
        // Read as a property after the window has closed, the way a caller that knows it just as a
        // widget gets the result.
        EXPECT_EQ(w->property("sSQL_Filtro").toString(), c.sentenca);
        vx::ClientDataSet lista(QStringLiteral("cdsLista"));
        // The order is added here for the comparison: without it the server could return the rows
        // in another sequence.
        Abrir_Tabela(lista, QStringLiteral("SCT"), QStringLiteral("dspAF_Ativo_Fixo"), c.sentenca + QStringLiteral(" Order By ID_Ativo_Fixo"));
        EXPECT_EQ(coluna(lista, QStringLiteral("ID_Ativo_Fixo")), c.ativos) << c.sentenca.toStdString();
    }
}

// The one combination of CIAP values that is refused: with 50 as minimum and 10 as maximum no
// asset could match.
TEST_F(AtivoFixo, Search_CiapMaximumBelowMinimum_IsRefused)
{
    auto w = abrir<TfrmAF_Ativo_Fixo_Procura>();
    w->edtCIAP_Inicial->setValue(vx::Decimal::fromString(u"50"));
    w->edtCIAP_Final->setValue(vx::Decimal::fromString(u"10"));
    messages.expect(Information, "Valor Máximo da CIAP não pode ser menor que o Valor Mínimo!!!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    // The sentence stays empty, so a caller cannot mistake the refused search for a filter.
    EXPECT_TRUE(w->sSQL_Filtro.isEmpty());
}

// Runs the real search window, not a substitute, from the asset window's button to the refreshed
// list.
TEST_F(AtivoFixo, Filter_ListsWhatTheSearchSelects)
{
    auto w = janela(10);
    // The cast is sound because the expectation names this very class. The inner click on
    // btnFiltrar closes the search, and that lets the outer click return.
    modals.expect("TfrmAF_Ativo_Fixo_Procura", [](QWidget &p) {
        auto &procura = static_cast<TfrmAF_Ativo_Fixo_Procura &>(p);
        typeText(procura.edtCodigo, "14");
        click(&procura, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    // The list stood on asset 10 with three assets and now holds the single one whose code was
    // typed.
    EXPECT_EQ(coluna(w->cdsAF_Ativo_Fixo, QStringLiteral("ID_Ativo_Fixo")), QStringList{"14"});
}

// ---- A depreciation's new value ----

TEST_F(AtivoFixo, DepreciationDialog_DigitsAndOneComma_EmptyRefused_ConfirmedByQuestion)
{
    TfrmAlterar_Valor_Depreciacao d(&session.main());
    showWindow(&d);
    EXPECT_EQ(d.windowTitle(), "Alteração de Valor de Depreciação");
    // Keystrokes are filtered as they come: the letter is dropped, the first comma stays and the
    // second is dropped, so 1a,2,3 becomes 1,23.
    typeText(d.edtNovo_Valor, "1a,2,3");
    EXPECT_EQ(d.edtNovo_Valor->text(), "1,23");
    d.edtNovo_Valor->clear();
    // An empty value is refused before the question, so no confirmation is queued here.
    messages.expect(Information, "Você deve informar o novo valor da depreciação do Ativo");
    click(&d, "btnConfirmar");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    typeText(d.edtNovo_Valor, "152,37");
    // Answering no returns to the dialog with the value still typed, and Alteracao_OK stays false;
    // the next click asks again.
    messages.expect(Confirmation, "Confirma novo valor da depreciação?", Answer::No);
    click(&d, "btnConfirmar");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Alteracao_OK);
    messages.expect(Confirmation, "Confirma novo valor da depreciação?", Answer::Yes);
    click(&d, "btnConfirmar");
    messages.verify();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Alteracao_OK);
    // The value is handed over as the text that was typed, comma included, and not as a number.
    EXPECT_EQ(d.property("Novo_Valor").toString(), "152,37");
}

// The movement fixture for a user who may alter depreciations. It adds behaviour 150 and opens May
// 2024, the month of asset 10's depreciation of 31/05/2024.
class ValorDepreciacao : public Movimento {
protected:
    ValorDepreciacao()
    {
        session.server.grant({QStringLiteral("AF_Ativo_Fixo")}, {150, 152});
        session.server.exec(QStringLiteral("INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 5, 'S');"));
    }

    // The pop-up on the movement of that key.
    void alterar(TfrmAF_Ativo_Fixo_Movimento &w, int movimento)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run and may fail as well.
        ASSERT_TRUE(w.cdsMovimento.locate(QStringLiteral("ID_AF_Movimento"), vx::Value(movimento)));
        ASSERT_TRUE(w.Alterar_Valor_Depreciacao1->isEnabled());
        // Runs the menu's action before it returns, so messages and modal windows must have been
        // queued beforehand.
        w.Alterar_Valor_Depreciacao1->trigger();
    }
};

// Three tries on asset 10: a movement of another kind, a depreciation altered, and the same
// depreciation cancelled.
TEST_F(ValorDepreciacao, OnlyADepreciationOfAnOpenMonth_TheTypedValueSent)
{
    auto w = movimentos(10, "0000010");
    // A manual entry is no depreciation.
    messages.expect(Information, "Impossível alterar este valor. Movimento não é de Depreciação!!!");
    // Keys follow the order of insertion in kAtivos: 1 is the inclusion, 2 the manual entry, 3 the
    // manual exit and 4 the depreciation.
    alterar(*w, 2);
    messages.verify();

    // The dialog is the real one and receives the plate from the movement window. Its question
    // appears inside the modal call, which is why it is queued before the menu is triggered.
    modals.expect("TfrmAlterar_Valor_Depreciacao", [](QWidget &p) {
        EXPECT_EQ(p.property("Identificador").toString(), "0000010");
        typeText(static_cast<TfrmAlterar_Valor_Depreciacao &>(p).edtNovo_Valor, "152,37");
        click(&p, "btnConfirmar");
    });
    messages.expect(Confirmation, "Confirma novo valor da depreciação?", Answer::Yes);
    alterar(*w, 4);
    modals.verify();
    messages.verify();
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_movimento_depreciacao_ativo_fixo")),
              QStringList{"<alterar_movimento_depreciacao_ativo_fixo><id_af_movimento>4</id_af_movimento><novo_valor>152,37</novo_valor>"
                          "</alterar_movimento_depreciacao_ativo_fixo>"});
    // Multiplied by 100 and turned into a whole number, so the way the database writes decimals
    // does not matter: 152.37 becomes 15237.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(Valor_do_Movimento * 100 AS INTEGER) FROM AF_Ativo_Fixo_Movimento WHERE ID_AF_Movimento = 4")),
              "15237");

    // Cancelled: nothing is sent.
    modals.expect("TfrmAlterar_Valor_Depreciacao", [](QWidget &p) { click(&p, "btnCancelar"); });
    alterar(*w, 4);
    modals.verify();
    // Counts from the start of the test, so the one command is the earlier alteration and the
    // cancelled dialog added none.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_movimento_depreciacao_ativo_fixo")).size(), 1);
}

// Two separate obstacles, each tried with the other out of the way: first the month is closed,
// then it is open but has closing entries.
TEST_F(ValorDepreciacao, ClosedMonthOrClosingEntries_Refused)
{
    auto w = movimentos(10, "0000010");
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N' WHERE Ano = 2024 AND Mes = 5;"));
    messages.expect(Information, "Não é possível alterar Depreciação, pois o Ano/Mês Contábil não esta disponível");
    alterar(*w, 4);
    messages.verify();
    // The month is opened again so that the second check is reached. The entry belongs to company
    // 2 while the asset is of company 1, so closing entries are looked for beyond the asset's own
    // company.
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'S' WHERE Ano = 2024 AND Mes = 5;"
                                       "INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (7, 'Encerramento');"
                                       "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote) VALUES (2, 2024, 5, 7);"));
    messages.expect(Information, "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
    alterar(*w, 4);
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_movimento_depreciacao_ativo_fixo")).isEmpty());
}

// ---- The depreciation processing ----

class Processamento : public AtivoFixo {
protected:
    // Years 2012 and 2024 open; March 2024 closed by a closing entry of company 2, April open, May
    // not. 16 was written off after its last depreciation, 17 by a manual exit.
    Processamento()
    {
        session.server.grant({QStringLiteral("AF_Processar_Depreciacao")}, {});
        // Assets 16 and 17 differ just in the last movement: both were written off on 30/04/2024
        // with nothing left, one by depreciation and one by a manual exit. The tests below use
        // that difference.
        session.server.exec(QStringLiteral(
            "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'), (2024, 'S');"
            "INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2012, 1, 'S'), (2024, 3, 'S'), (2024, 4, 'S'), (2024, 5, 'N');"
            "INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (7, 'Encerramento');"
            "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote) VALUES (2, 2024, 3, 7);"
            "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, ID_Produto, Data_Aquisicao, Valor_Aquisicao, Observacao,"
            "  Data_da_Baixa, ID_SubGrupo_Ativo_Fixo) VALUES (16, '0000016', 1, 6101, '2024-01-10 00:00:00', 100, 'Baixado', "
            "  '2024-04-30 00:00:00', 1), (17, '0000017', 1, 6101, '2024-01-10 00:00:00', 100, 'Baixado', '2024-04-30 00:00:00', 1);"
            "INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES"
            "  (16, '2024-01-10 00:00:00', 1, 100), (16, '2024-03-31 00:00:00', 2, 100),"
            "  (17, '2024-01-10 00:00:00', 1, 100), (17, '2024-03-31 00:00:00', 9, 100);"));
    }

    // Hides the base fixture's function of the same name, which opens the asset window. The year
    // is chosen before the month because the list of months depends on it; a null month leaves
    // that choice open.
    std::unique_ptr<TfrmAF_Processar_Depreciacao> janela(const char *mes)
    {
        auto w = abrir<TfrmAF_Processar_Depreciacao>();
        chooseInCombo(w->dblkpAno, QStringLiteral("2024"));
        if (mes)
            chooseInCombo(w->dblkpMes, QString::fromUtf8(mes));
        return w;
    }

    // Counted from the start of the test, not from the last click.
    QStringList enviados() { return session.server.commandTexts(QStringLiteral("processar_depreciacao")); }
};

// 2012 is open in the table and still left out, so the year limit excludes 2012 itself. May is
// left out as not available.
TEST_F(Processamento, OpenYearsAfter2012_AndTheirOpenMonths)
{
    auto w = abrir<TfrmAF_Processar_Depreciacao>();
    EXPECT_EQ(w->windowTitle(), "Processar Depreciação");
    EXPECT_EQ(coluna(w->cdsCT_Ano, QStringLiteral("Ano")), QStringList{"2024"});
    chooseInCombo(w->dblkpAno, QStringLiteral("2024"));
    // March is offered in spite of its closing entries; they are checked when the processing
    // starts.
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes, QStringLiteral("Mes")), (QStringList{"3", "4"}));
}

// Each row passes the checks of the rows before it, so the messages also show the order: period,
// closing entries, then the asset.
TEST_F(Processamento, ChecksInOrder_BeforeAnythingIsSent)
{
    struct Caso {
        const char *mes, *placa, *mensagem;
    };
    // March has the closing entry and April has none. Plate 17 is that of a written-off asset
    // whose last movement was a manual exit, and 0000123 is active in company 2 and not here; both
    // get the same message.
    const Caso casos[] = {
        {nullptr, "", "Obrigatório informar o período a ser processado"},
        {"Março", "", "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"},
        {"Abril", "17", "Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"},
        {"Abril", "0000123", "Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"}, // company 2's
    };
    for (const Caso &c : casos) {
        auto w = janela(c.mes);
        typeText(w->edtIdentificador, c.placa);
        messages.expect(Information, c.mensagem);
        click(w->btnProcessar);
        messages.verify();
    }
    // Checked once after the loop: none of the four attempts may have sent the command.
    EXPECT_TRUE(enviados().isEmpty());
}

// One window goes through three runs: declined, carried out for the whole company, and refused by
// the server for a single asset.
TEST_F(Processamento, Sent_AfterTheQuestion_ItsOutcomeShown)
{
    auto w = janela("Abril");
    messages.expect(Confirmation, "O Processo irá excluir todos as depreciações para o critério escolhido. Confirma a operação?", Answer::No);
    click(w->btnProcessar);
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());

    messages.expect(Confirmation, "O Processo irá excluir todos as depreciações para o critério escolhido. Confirma a operação?", Answer::Yes);
    messages.expect(Information, "Depreciação Processada");
    click(w->btnProcessar);
    messages.verify();
    // With no plate typed the asset is sent as 0. The month goes as the number 4, without a
    // leading zero, although it was chosen by name.
    EXPECT_EQ(enviados(), QStringList{"<processar_depreciacao><id_empresa>1</id_empresa><ano>2024</ano><mes>4</mes>"
                                      "<id_ativo_fixo>0</id_ativo_fixo></processar_depreciacao>"});
    // Asset 14 (500,00 at its group's 20 % a year) has its April depreciation.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(Valor_do_Movimento * 100 AS INTEGER) FROM AF_Ativo_Fixo_Movimento "
                                      "WHERE ID_Ativo_Fixo = 14 AND ID_AF_Tipo_Movimento = 2")),
              "833");

    // A written-off asset whose last movement is a depreciation is taken; the server's refusal is shown.
    typeText(w->edtIdentificador, "16");
    // April is closed after the window has chosen it, so the window's checks still pass and the
    // refusal has to come from the server.
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N' WHERE Ano = 2024 AND Mes = 4;"));
    messages.expect(Confirmation, "O Processo irá excluir todos as depreciações para o critério escolhido. Confirma a operação?", Answer::Yes);
    messages.expect(Information, "Obrigatório informar o período a ser processado");
    click(w->btnProcessar);
    messages.verify();
    // The plate typed as 16 was completed to seven digits, as in the asset window.
    EXPECT_EQ(w->edtIdentificador->text(), "0000016");
    // The second command did go out, which shows that the last message was the server's answer and
    // not a check of the window.
    EXPECT_EQ(enviados().size(), 2);
    EXPECT_TRUE(enviados().last().contains(QStringLiteral("<id_ativo_fixo>16</id_ativo_fixo>")));
}

// ---- The asset picker ----

TEST_F(AtivoFixo, Picker_ActiveAssetsOfTheProduct_ChosenByDoubleClick)
{
    // The picker takes its input as a property set before it is shown. Without a company given, it
    // searches the current one.
    auto w = std::make_unique<TfrmAF_Procura_Ativo_Fixo>(&session.main());
    w->setProperty("ID_Produto", 6101);
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Ativos Fixo");
    // Assets 11, 12 and 13 are of the same product but of other companies.
    EXPECT_EQ(coluna(w->cdsAtivos, QStringLiteral("ID_Ativo_Fixo")), (QStringList{"10", "14", "15"}));
    ASSERT_TRUE(w->cdsAtivos.locate(QStringLiteral("ID_Ativo_Fixo"), vx::Value(10)));
    // 1.000,00 + 200,00 in, 100,00 + 50,00 out.
    EXPECT_EQ(w->cdsAtivos.fieldByName(QStringLiteral("Entradas"))->asFloat(), 1200.0);
    EXPECT_EQ(w->cdsAtivos.fieldByName(QStringLiteral("Valor_Atual_do_Bem"))->asFloat(), 1050.0);
    // Calls the grid's handler directly in place of a mouse event; it takes the current row, hence
    // the locate above.
    w->dbgAtivosDblClick();
    EXPECT_FALSE(w->isVisible());
    // The results stay readable after the window has closed, under the names the caller asks for.
    EXPECT_EQ(w->property("Identificador").toString(), "0000010");
    EXPECT_EQ(w->property("ID_Ativo_Fixo").toInt(), 10);
    EXPECT_EQ(w->property("Entradas").toDouble(), 1200.0);
    EXPECT_EQ(w->property("Valor_Atual_do_Bem").toDouble(), 1050.0);
}

TEST_F(AtivoFixo, Picker_AnotherCompany_TheProductOfTheSameDescription)
{
    // Products are registered per company, so the same press has key 6201 in company 2. Its
    // description ends in two blanks, which the comparison has to ignore. Assets 11 and 12 are
    // moved to that key.
    session.server.exec(QStringLiteral("INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (6201, 2, 'PRENSA HIDRÁULICA  ');"
                                       "UPDATE AF_Ativo_Fixo SET ID_Produto = 6201 WHERE ID_Ativo_Fixo IN (11, 12);"));
    auto w = std::make_unique<TfrmAF_Procura_Ativo_Fixo>(&session.main());
    w->setProperty("ID_Produto", 6101);
    // The product is still given as 6101, company 1's key; with another company set, the picker
    // has to find that company's product through the description.
    w->setProperty("ID_Empresa_do_Ativo", 2);
    showWindow(w.get());
    // 12 is written off.
    EXPECT_EQ(coluna(w->cdsAtivos, QStringLiteral("ID_Ativo_Fixo")), QStringList{"11"});
    // Leaving without a choice must leave no plate behind, since the caller tells a choice from a
    // cancellation by it.
    w->reject();
    EXPECT_TRUE(w->property("Identificador").toString().isEmpty());
}
