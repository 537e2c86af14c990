// The GIA-SP register and its detail windows: the duplicate period, the combos over the stored
// codes, the keys a new detail row takes, the child grids opened only while browsing and on the
// opener's row, and the processing's questions, command and replies.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_GIA.h"
#include "client/tax/UfrmLF_GIA_Detalhe_CFOP.h"
#include "client/tax/UfrmLF_GIA_Detalhe_Interestadual.h"
#include "client/tax/UfrmLF_GIA_Detalhe_Zona_Franca.h"
#include "client/tax/UfrmLF_GIA_Ocorrencia.h"
#include "client/tax/UfrmLF_GIA_Ocorrencia_IE.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1: the GIA of March 2016 (file generated), October and November 2026; March's CFOP
// rows, the interstate rows of 6.101 (MG and AM), a Free-Zone invoice of AM and two occurrences.
const QString kGia = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Vandrelux', 'Matriz', 55, 35);
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES
  (55, 35, 'SP', 'São Paulo'), (55, 31, 'MG', 'Minas Gerais'), (55, 13, 'AM', 'Amazonas'), (55, 41, 'PR', 'Paraná');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 13, 260, 'Manaus');
INSERT INTO LF_GIA (ID_Empresa, Ano, Mes, Data_e_Hora_Geracao_Arquivo, Regime_Tributario, Tipo_da_GIA, Movimento, Transmitida) VALUES
  (1, 2016, 3, '2016-04-05 10:15:30', '04', '02', 0, 1), (1, 2026, 10, NULL, '03', '03', 1, 0), (1, 2026, 11, NULL, '01', '05', NULL, 1);
INSERT INTO LF_GIA_Detalhe_CFOP (ID_Empresa, Ano, Mes, CFOP, Valor_Contabil) VALUES (1, 2016, 3, '5.101', 100.00), (1, 2016, 3, '6.101', 200.00);
INSERT INTO LF_GIA_Detalhe_Interestadual (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, Valor_Contabil_Contribuinte,
  Beneficiada_Isencao_ICMS) VALUES (1, 2016, 3, '6.101', 55, 31, 150.00, 0), (1, 2016, 3, '6.101', 55, 13, 50.00, 0);
INSERT INTO LF_GIA_Detalhe_Zona_Franca (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, CNPJ_Destinatario, Numero_Nota_Fiscal,
  Data_Emissao_Nota_Fiscal, Valor_Nota_Fiscal, ID_Municipio) VALUES (1, 2016, 3, '6.101', 55, 13, '12345678000195', 502, '2016-03-10', 50.00, 260);
INSERT INTO LF_GIA_Ocorrencia (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Valor_SubItem) VALUES
  (1, 2016, 3, 210, 0, 10.00), (1, 2016, 3, 299, 1, 5.00);
INSERT INTO LF_GIA_Ocorrencia_IE_Substituto (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST,
  Inscricao_Estadual_Substituto, Numero_Nota_Fiscal, Valor_IE_Substituto) VALUES (1, 2016, 3, 210, 0, '110042490114', 77, 10.00);
)");

// Asked when the period already has a generation date; in the seed that is March 2016 alone. The
// processing test expects this exact wording, so a change to the form's text has to be made here
// too.
const QString kJaGerado = QStringLiteral(
    "Arquivo da GIA já gerado para este Ano/Mês. Caso continue a operação as informações serão sobrescritas. Confirma o processamento?");

// Every test starts from the kGia rows, so counts and row positions below refer to that seed:
// three periods, and details for March 2016 alone.
class GIA : public RegistroTeste {
protected:
    GIA() : RegistroTeste(kGia) { session.server.grant({QStringLiteral("LF_GIA")}, {100}); }

    // Reads the text on display, not the stored code, and takes any QWidget so the register and
    // its detail windows can share it. The result of find is dereferenced at once, so the name
    // must belong to a QComboBox inside the given window.
    QString combo(QWidget *w, const char *nome) { return find<QComboBox>(w, QString::fromLatin1(nome))->currentText(); }
};

} // namespace

// Covers both sides of the duplicate check: November 2026 typed into a new record collides with
// the seeded one, while the seeded record saved under its own period must not collide with itself.
TEST_F(GIA, ANewRecordOfAPeriodTheCompanyHas_IsRefusedAndStaysInserting_EditingItSaves)
{
    auto w = abrir<TfrmLF_GIA>();
    ASSERT_EQ(w->cdsLF_GIA.recordCount(), 3);
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtMes", "11");
    typeText(w.get(), "dbedtAno", "2026");
    // Expected messages are registered before the click, because the form shows them while the
    // click is still being handled.
    messages.expect(Information, "Já existe um registro com este Mês/Ano nesta empresa. Verifique!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // After the refusal the dataset stays in Insert, so what was typed is kept and the period can
    // be corrected. The count on the server then shows that nothing was written.
    EXPECT_EQ(w->cdsLF_GIA.state(), vx::DataSetState::Insert);
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_GIA"), "3");
    // Leaves the pending insert, so that the move to the last record and the edit below start from
    // browsing.
    click(w.get(), "btnCancelar");

    // The record itself, edited with its own month and year, saves.
    click(w.get(), "btnUltimo");
    // The last record is November 2026, since the register lists its periods in ascending order;
    // the query below looks for the CNAE under that period.
    click(w.get(), "btnAlterar");
    typeText(w.get(), "dbedtCNAE", "2451");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT CNAE FROM LF_GIA WHERE Ano = 2026 AND Mes = 11"), "2451");
}

TEST_F(GIA, TheCombosShowTheStoredCodes_AnUnknownCodeLeavesTheText_AChoiceStoresItsCode)
{
    auto w = abrir<TfrmLF_GIA>();
    // One entry for each record in the order the register shows them: March 2016, October 2026,
    // November 2026. The texts are UTF-8 literals, hence the fromUtf8 in the comparisons.
    struct Linha {
        const char *tipo, *regime, *movimento, *transmitida;
    } const esperadas[] = {
        {"Substitutiva", "Simples ST", "Não", "Sim"},
        {"Coligida", "RPA Dispensado", "Sim", "Não"},
        // "05" is no type: the previous record's text stays; an empty movement shows "Não".
        {"Coligida", "RPA", "Não", "Sim"},
    };
    for (int i = 0; i < 3; ++i) {
        // Adds the index to a failure message; without it, the same four checks would not tell
        // which record failed.
        SCOPED_TRACE(i);
        // The form opens on the first record, so Next is clicked from the second pass on.
        if (i)
            click(w.get(), "btnProximo");
        // Stored type 02 shows Substitutiva and 03 shows Coligida. For the regime, 04, 03 and 01
        // give Simples ST, RPA Dispensado and RPA.
        EXPECT_EQ(combo(w.get(), "cbTipo_da_GIA"), QString::fromUtf8(esperadas[i].tipo));
        EXPECT_EQ(combo(w.get(), "cbRegime_Tributario"), QString::fromUtf8(esperadas[i].regime));
        EXPECT_EQ(combo(w.get(), "cbMovimento"), QString::fromUtf8(esperadas[i].movimento));
        EXPECT_EQ(combo(w.get(), "cbTransmitida"), QString::fromUtf8(esperadas[i].transmitida));
    }

    // The loop ended on November 2026, so this edit changes its regime from 01 to 04 and its
    // movement from NULL to 1.
    click(w.get(), "btnAlterar");
    escolher(find<QComboBox>(w.get(), "cbRegime_Tributario"), QStringLiteral("Simples ST"));
    escolher(find<QComboBox>(w.get(), "cbMovimento"), QStringLiteral("Sim"));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Regime_Tributario FROM LF_GIA WHERE Ano = 2026 AND Mes = 11"), "04");
    EXPECT_EQ(servidor("SELECT Movimento FROM LF_GIA WHERE Ano = 2026 AND Mes = 11"), "1");
    // The type is the one the combo showed when confirmed.
    EXPECT_EQ(servidor("SELECT Tipo_da_GIA FROM LF_GIA WHERE Ano = 2026 AND Mes = 11"), "03");
}

// The window is built without its opener, so the test fills in the fields an opener would set.
// They must be set before showWindow, which loads and positions the rows.
TEST_F(GIA, ANewInterstateRow_TakesTheCfopAndBrazil_WithTheirBoxesDisabled)
{
    TfrmLF_GIA_Detalhe_Interestadual w(&session.main());
    w.ID_Empresa = 1;
    w.Ano = 2016;
    w.Mes = 3;
    w.CFOP = QStringLiteral("6.101");
    // These two values choose the row to stand on and do not narrow the list. Both seeded rows
    // have country 55, so state 13 is what tells Amazonas from Minas Gerais (31), and the count
    // stays at 2.
    w.ID_Pais_Selecionado = 55;
    w.Codigo_Estado_Selecionado = 13;
    showWindow(&w);
    EXPECT_EQ(w.cdsLF_GIA_Detalhe_Interestadual.recordCount(), 2);
    EXPECT_EQ(w.cdsLF_GIA_Detalhe_Interestadual.fieldByName("Codigo_Estado")->asInteger(), 13) << "placed on the opener's row";

    click(&w, "btnIncluir");
    // Read before anything is typed, so the values can only have come from the insert itself.
    EXPECT_EQ(w.cdsLF_GIA_Detalhe_Interestadual.fieldByName("CFOP")->asString(), "6.101");
    EXPECT_EQ(w.cdsLF_GIA_Detalhe_Interestadual.fieldByName("ID_Pais")->asInteger(), 55);
    EXPECT_FALSE(find<vx::DBEdit>(&w, "dbedtCFOP")->isEnabled());
    EXPECT_FALSE(find<vx::DBLookupComboBox>(&w, "dblkpID_Pais")->isEnabled());
    // The state is left for the user to choose. Paraná (41) has no seeded row, so the query by
    // state 41 finds just the new one.
    chooseInCombo(find<vx::DBLookupComboBox>(&w, "dblkpCodigo_Estado"), QStringLiteral("Paraná"));
    typeText(&w, "dbcalcValor_Contabil_Contribuinte", "80");
    // This combo is chosen by the code itself, unlike the Sim/Não combos of the register.
    escolher(find<QComboBox>(&w, "dbcbBeneficiada_Isencao_ICMS"), QStringLiteral("1"));
    click(&w, "btnconfirmar");
    // Joining the keys in one string checks them together; in SQL a NULL in any part makes the
    // whole result NULL, so a key left empty also fails. Company, year and month were never typed,
    // so they come from the window's fields.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '/' || Ano || '/' || Mes || '/' || CFOP || '/' || ID_Pais || '/' || Beneficiada_Isencao_ICMS "
                       "FROM LF_GIA_Detalhe_Interestadual WHERE Codigo_Estado = 41"),
              "1/2016/3/6.101/55/1");
}

// Here the country and state belong to the fixed context along with the CFOP, whereas the
// interstate window leaves the state open. All three are therefore filled in and disabled on a new
// row.
TEST_F(GIA, ANewFreeZoneRow_TakesTheCfopCountryAndState_AndTheNamesAreShown)
{
    TfrmLF_GIA_Detalhe_Zona_Franca w(&session.main());
    w.ID_Empresa = 1;
    w.Ano = 2016;
    w.Mes = 3;
    w.CFOP = QStringLiteral("6.101");
    w.ID_Pais = 55;
    w.Codigo_Estado = 13;
    // Tax number, invoice number and issue date together point at the opener's row.
    w.CNPJ_Destinatario_Selecionado = QStringLiteral("12345678000195");
    w.Numero_Nota_Fiscal_Selecionada = 502;
    w.Data_Emissao_Nota_Fiscal_Selecionada = QDateTime(QDate(2016, 3, 10), QTime(0, 0));
    showWindow(&w);
    ASSERT_EQ(w.cdsLF_GIA_Detalhe_Zona_Franca.recordCount(), 1);
    // The row stores 55 and 13; the names shown come from the country and state tables.
    EXPECT_EQ(w.edtNome_Pais->text(), "Brasil");
    EXPECT_EQ(w.edtNome_Estado->text(), "Amazonas");

    click(&w, "btnIncluir");
    for (const char *chave : {"dbedtCFOP", "dbedtID_Pais", "dbedtCodigo_Estado"})
        EXPECT_FALSE(find<vx::DBEdit>(&w, QString::fromLatin1(chave))->isEnabled()) << chave;
    typeText(&w, "dbedtCNPJ_Destinatario", "98765432000110");
    typeText(&w, "dbedtNumero_Nota_Fiscal", "503");
    // The date is typed as bare digits, day first: 11032016 is 11 March 2016.
    replaceText(find<QWidget>(&w, "dbdeData_Emissao_Nota_Fiscal"), "11032016");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT CFOP || '/' || ID_Pais || '/' || Codigo_Estado || '/' || Ano || '/' || Mes FROM LF_GIA_Detalhe_Zona_Franca "
                       "WHERE Numero_Nota_Fiscal = 503"),
              "6.101/55/13/2016/3");
}

TEST_F(GIA, AChildGrid_OpensNothingWhileEditing_AndOpensItsWindowOnTheRowWhileBrowsing)
{
    auto w = abrir<TfrmLF_GIA>();
    auto *cfops = find<vx::DBGrid>(w.get(), "dbgLF_GIA_Detalhe_CFOP");
    // An assertion, because the later selection of row 1 needs a second row to exist.
    ASSERT_EQ(w->Grade_CFOP->Tabela.recordCount(), 2);
    click(w.get(), "btnAlterar");
    {
        // No window is expected here, so the double click must open none. The block ends this
        // object before the next Modals is created.
        Modals nenhuma;
        selectRow(cfops, 1);
        doubleClickCurrent(cfops);
    }
    click(w.get(), "btnCancelar");

    // Rows count from zero, so row 1 is 6.101, the CFOP checked inside the window.
    selectRow(cfops, 1);
    Modals modals;
    // The callback runs while the window is open, during the double click at the end of the test,
    // so it has to be registered first.
    modals.expect<TfrmLF_GIA_Detalhe_CFOP>("TfrmLF_GIA_Detalhe_CFOP", [&](TfrmLF_GIA_Detalhe_CFOP &d) {
        EXPECT_EQ(d.cdsLF_GIA_Detalhe_CFOP.recordCount(), 2);
        // Both CFOPs of the period are loaded and the window is moved to the opener's row.
        EXPECT_EQ(d.cdsLF_GIA_Detalhe_CFOP.fieldByName("CFOP")->asString(), "6.101");
        // Its own child grid: the CFOP's states, by their abbreviation.
        EXPECT_EQ(coluna(d.Grade_Interestadual->Tabela, "Sigla_Estado"), QStringList({"AM", "MG"}));
        // A new CFOP row takes the period; its month, year and CFOP stay editable.
        click(&d, "btnIncluir");
        EXPECT_EQ(d.cdsLF_GIA_Detalhe_CFOP.fieldByName("Ano")->asInteger(), 2016);
        EXPECT_EQ(d.cdsLF_GIA_Detalhe_CFOP.fieldByName("Mes")->asInteger(), 3);
        EXPECT_TRUE(find<vx::DBEdit>(&d, "dbedtCFOP")->isEnabled());
        click(&d, "btnCancelar");
    });
    doubleClickCurrent(cfops);
}

TEST_F(GIA, TheOccurrenceWindow_ShowsAndStoresTheKind_AndOpensItsRegistrationsOnTheRow)
{
    auto w = abrir<TfrmLF_GIA>();
    auto *ocorrencias = find<vx::DBGrid>(w.get(), "dbgLF_GIA_Ocorrencia");
    // Row 0 is sub-item 210 with kind 0, the occurrence that has a seeded registration.
    selectRow(ocorrencias, 0);
    Modals modals;
    modals.expect<TfrmLF_GIA_Ocorrencia>("TfrmLF_GIA_Ocorrencia", [&](TfrmLF_GIA_Ocorrencia &o) {
        EXPECT_EQ(o.cdsLF_GIA_Ocorrencia.fieldByName("Codigo_SubItem")->asInteger(), 210);
        EXPECT_EQ(combo(&o, "cbApuracao_ICMS_Propria_ou_ST"), "Própria");
        ASSERT_EQ(o.Grade_IE_Substituto->Tabela.recordCount(), 1);
        // Registered from inside the outer callback, on the same Modals object, just before the
        // double click that opens this second window over the first.
        modals.expect<TfrmLF_GIA_Ocorrencia_IE_Substituto>("TfrmLF_GIA_Ocorrencia_IE_Substituto", [&](TfrmLF_GIA_Ocorrencia_IE_Substituto &r) {
            EXPECT_EQ(r.Tabela.fieldByName("Inscricao_Estadual_Substituto")->asString(), "110042490114");
            EXPECT_EQ(combo(&r, "cbApuracao_ICMS_Propria_ou_ST"), "Própria");
            // The kind is part of the key taken from the occurrence, so it is shown but cannot be
            // changed; a new registration receives 210 and 0 without typing.
            EXPECT_FALSE(find<QComboBox>(&r, "cbApuracao_ICMS_Propria_ou_ST")->isEnabled());
            click(&r, "btnIncluir");
            EXPECT_EQ(r.Tabela.fieldByName("Codigo_SubItem")->asInteger(), 210);
            EXPECT_EQ(r.Tabela.fieldByName("Apuracao_ICMS_Propria_ou_ST")->asInteger(), 0);
            click(&r, "btnCancelar");
        });
        doubleClickCurrent(find<vx::DBGrid>(&o, "dbgLF_GIA_Ocorrencia_IE_Substituto"));

        // The next occurrence is 299, stored with kind 1, which shows as ST.
        click(&o, "btnProximo");
        EXPECT_EQ(combo(&o, "cbApuracao_ICMS_Propria_ou_ST"), "ST");
        click(&o, "btnIncluir");
        typeText(&o, "dbedtCodigo_SubItem", "218");
        escolher(find<QComboBox>(&o, "cbApuracao_ICMS_Propria_ou_ST"), QStringLiteral("ST"));
        click(&o, "btnconfirmar");
    });
    doubleClickCurrent(ocorrencias);
    // Choosing ST must store 1. The third row in the grid is the new 218 beside the seeded 210 and
    // 299.
    EXPECT_EQ(servidor("SELECT Apuracao_ICMS_Propria_ou_ST FROM LF_GIA_Ocorrencia WHERE Codigo_SubItem = 218"), "1");
    EXPECT_EQ(w->Grade_Ocorrencias->Tabela.recordCount(), 3) << "the grid listed again when the window closed";
}

TEST_F(GIA, Processing_AsksAboutTheGeneratedFile_SendsThePeriod_ReloadsOnlyWhenDone)
{
    auto w = abrir<TfrmLF_GIA>();
    ASSERT_EQ(w->Grade_CFOP->Tabela.recordCount(), 2);
    // The form opens on March 2016, which has a generation date, so the overwrite question
    // appears. Answering No must send no command at all.
    messages.expect(Confirmation, kJaGerado, Answer::No);
    click(w.get(), "btnProcessar_GIA");
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("processar_gia_eletronica")).isEmpty());

    // Refused: its text, the grids as they were.
    session.server.reply(QStringLiteral("SLF"), QStringLiteral("processar_gia_eletronica"),
                         QStringLiteral("<processar_gia_eletronica><mensagem_rejeicao>Período bloqueado.</mensagem_rejeicao></processar_gia_eletronica>"));
    // Removed directly on the server, so the client's grid is now out of date. That makes a reload
    // visible: 2 rows mean the grid was left alone, 1 means it was read again.
    session.server.exec(QStringLiteral("DELETE FROM LF_GIA_Detalhe_CFOP WHERE CFOP = '5.101';"));
    messages.expect(Confirmation, kJaGerado, Answer::Yes).expect(Information, "Período bloqueado.");
    click(w.get(), "btnProcessar_GIA");
    messages.verify();
    EXPECT_EQ(w->Grade_CFOP->Tabela.recordCount(), 2);
    // The list holds exactly one command, which also confirms that the earlier No sent nothing.
    // The text is compared whole, so element order and spelling matter.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("processar_gia_eletronica")),
              QStringList({"<processar_gia_eletronica><id_empresa>1</id_empresa><ano>2016</ano><mes>3</mes>"
                           "<entidade_atual_possui_comportamento100>S</entidade_atual_possui_comportamento100></processar_gia_eletronica>"}));

    // Done: the empty reply, and both grids listed again.
    session.server.reply(QStringLiteral("SLF"), QStringLiteral("processar_gia_eletronica"), QString());
    messages.expect(Confirmation, kJaGerado, Answer::Yes).expect(Information, "Processamento Concluído");
    click(w.get(), "btnProcessar_GIA");
    messages.verify();
    // The 5.101 row deleted earlier disappears now, after the successful run, leaving 6.101.
    EXPECT_EQ(coluna(w->Grade_CFOP->Tabela, "CFOP"), QStringList({"6.101"}));

    // A period without a file gets the plain question.
    click(w.get(), "btnProximo");
    // October 2026 has a NULL generation date, so there is nothing to overwrite and the shorter
    // question is asked.
    messages.expect(Confirmation, "Confirma o processamento da GIA?", Answer::No);
    click(w.get(), "btnProcessar_GIA");
}
