// The accounting entries window: read only with its five refusals, the search's refusals and
// the select it builds, the totals over the company or its group, and the source documents.

#include "client/accounting/UfrmCT_Lancamento.h"
#include "client/accounting/UfrmCT_Lancamento_Procura.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group, 2 the partner of 1 (whose receipts and invoices the server shows
// company 1's sessions). Document 501 (batch 2, invoice 1/15003 of company 1) has entries
// in both companies; batch 1 names receipts 8702 (company 1), 8802 (company 2) and 8999 (gone);
// batch 2 also names invoice 1/25003 of company 2. Entries 20 and 21 lack a cost centre or an
// account and are never listed.
const QString kLancamentosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'S', 1), (2, 'Filial', 'S', 1);
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 2);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2026, 10, 'S'), (2026, 11, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'Recebimentos'), (2, 'Notas Fiscais'), (3, 'Movimentos Financeiros'),
  (4, 'Lançamentos Manuais'), (7, 'Encerramento');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora) VALUES
  (1, '11101', 'CAIXA', 'D', 'L'), (1, '31201', 'VENDAS', 'C', 'L'), (2, '11101', 'CAIXA', 'D', 'L'), (2, '31201', 'VENDAS', 'C', 'L');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, Descricao_CC) VALUES (101, 'ADMINISTRAÇÃO');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3003, 1, 'Siderúrgica Beta S.A.');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (8702, 1), (8802, 2);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa) VALUES (1, 15003, 1), (1, 25003, 2);
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Serie, Documento_Numero, Documento_Item,
  Identificador_Lancto, Identificador_Lancto_Item, Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito,
  Valor_Credito, Historico_do_Lancamento) VALUES
  (1, 1, 2026, 11, 2, 3003, 1, 15003, 1, 501, 1, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '11101', 101, 100.00, 0, 'NF 15003 - VENDA'),
  (2, 1, 2026, 11, 2, 3003, 1, 15003, 1, 501, 2, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '31201', 101, 0, 100.00, 'NF 15003 - VENDA'),
  (3, 1, 2026, 11, 2, NULL, 1, 25003, 1, 502, 1, '2026-11-07 00:00:00', '2026-11-07 00:00:00', '11101', 101, 20.00, 0, 'NF 25003'),
  (4, 1, 2026, 11, 1, NULL, NULL, NULL, NULL, 8702, 1, '2026-11-10 00:00:00', '2026-11-10 00:00:00', '11101', 101, 50.00, 0, 'AR 8702'),
  (5, 1, 2026, 11, 1, NULL, NULL, NULL, NULL, 8802, 1, '2026-11-11 00:00:00', '2026-11-11 00:00:00', '11101', 101, 5.00, 0, 'AR 8802'),
  (6, 1, 2026, 11, 1, NULL, NULL, NULL, NULL, 8999, 1, '2026-11-12 00:00:00', '2026-11-12 00:00:00', '11101', 101, 7.00, 0, 'AR 8999'),
  (7, 1, 2026, 11, 3, NULL, NULL, NULL, NULL, 90004, 1, '2026-11-20 00:00:00', '2026-11-20 00:00:00', '11101', 101, 30.00, 0, 'MOVIMENTO'),
  (8, 1, 2026, 11, 7, NULL, NULL, NULL, NULL, 700, 1, '2026-11-30 00:00:00', '2026-11-30 00:00:00', '31201', 101, 0, 5.00, 'O''Brien'),
  (9, 2, 2026, 11, 2, NULL, 1, 15003, 1, 501, 1, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '11101', 101, 1000.00, 0, 'NF 15003'),
  (10, 2, 2026, 11, 2, NULL, 1, 15003, 1, 501, 2, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '31201', 101, 0, 900.00, 'NF 15003'),
  (20, 1, 2026, 11, 4, NULL, NULL, NULL, NULL, 800, 1, '2026-11-15 00:00:00', '2026-11-15 00:00:00', '11101', NULL, 1.00, 0, 'SEM CC'),
  (21, 1, 2026, 11, 4, NULL, NULL, NULL, NULL, 800, 2, '2026-11-15 00:00:00', '2026-11-15 00:00:00', NULL, 101, 0, 1.00, 'SEM CONTA');
)");

// Gives the tests the entries above and a shortcut for the usual search. Because the window only
// reads, most tests compare what is listed or summed with the rows of the fixture.
class Lancamentos : public RegistroTeste {
protected:
    Lancamentos() : RegistroTeste(kLancamentosFixture)
    {
        // The right is granted under Lancamentos_Contabeis and not under the window's class name.
        session.server.grant({QStringLiteral("Lancamentos_Contabeis")});
        // Both companies of the group are allowed, because the group totals read company 2's
        // entries from a session of company 1.
        session.server.allowCompanies({1, 2});
    }

    std::unique_ptr<TfrmCT_Lancamento> abrir()
    {
        // Created by class name through the registry and not by its constructor, so the window's
        // registration is exercised too.
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Lancamento>(QStringLiteral("TfrmCT_Lancamento"), &session.main());
        showWindow(w.get());
        return w;
    }

    // Searches November 2026 (with the identifier, when given) through the dialog.
    void procurar(TfrmCT_Lancamento &w, const QString &identificador = {})
    {
        // Local to each search, so verify() below answers for this one dialog and does not mix
        // with the scripts of the calling test.
        Modals modals;
        // The script must be in place before the click on the window's filter button, since the
        // dialog opens and closes inside that click.
        modals.expect<TfrmCT_Lancamento_Procura>("frmCT_Lancamento_Procura", [&](TfrmCT_Lancamento_Procura &p) {
            p.edtData_Inicial->setDate(QDate(2026, 11, 1));
            p.edtData_Final->setDate(QDate(2026, 11, 30));
            // Without an identifier the dates alone are the criterion, and the whole month comes
            // back.
            if (!identificador.isEmpty())
                typeText(p.edtIdentificador_Lancto, identificador);
            click(p.btnFiltrar);
        });
        click(&w, "btnFiltrar");
        modals.verify();
    }

    // Reads the field from the current row as plain text, so the result depends on where the
    // cursor stands. Despite its name it serves the description fields as well.
    static QString total(TfrmCT_Lancamento &w, const char *campo) { return w.cdsCT_Lancamento.fieldByName(QLatin1String(campo))->asString(); }
};

// The select the search returns for what the script fills in.
QString sentencaDaProcura(QWidget *dono, const std::function<void(TfrmCT_Lancamento_Procura &)> &preencher)
{
    // The dialog is shown directly and not through the entries window, so the select can be read
    // without being run. The text is copied out before the dialog is destroyed on return; criteria
    // the dialog refuses would give an empty text.
    TfrmCT_Lancamento_Procura p(dono);
    showWindow(&p);
    preencher(p);
    click(p.btnFiltrar);
    return p.sSQL_de_Retorno;
}

} // namespace

// Covers the window before any search has succeeded.
TEST_F(Lancamentos, OpensEmpty_ASearchClosedWithoutFilteringSaysSo)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Lançamentos Contábeis");
    EXPECT_TRUE(w->cdsCT_Lancamento.isEmpty());
    // The opening select asks for company 0, which does not exist, so the window gets its columns
    // but no rows.
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains("Where A.ID_Empresa = 0"));
    EXPECT_TRUE(w->edtDiferenca_Ano_Mes_Lote->isEmpty());
    Modals modals;
    // Closing the dialog without filtering brings the same message as a search that finds nothing.
    modals.expect<TfrmCT_Lancamento_Procura>("frmCT_Lancamento_Procura", [](TfrmCT_Lancamento_Procura &p) { reject(p); });
    messages.expect(Information, "Nao foram encontrados registros para os parâmetros informados");
    click(w.get(), "btnFiltrar");
    messages.verify();
    // Before any search the box keeps the empty list.
    click(w->chkTodas_as_Filiais);
    // The box normally recalculates over the group, and without a search behind it there is
    // nothing to recalculate.
    EXPECT_TRUE(w->cdsCT_Lancamento.isEmpty());
}

// Tries each command by its key and by its button, since either way could reach the dataset on its
// own.
TEST_F(Lancamentos, EveryChange_IsRefused_ByButtonAndByKey)
{
    auto w = abrir();
    procurar(*w);
    // Counted after the search, so that only what the refused commands might send makes a
    // difference at the end.
    const std::size_t aplicados = session.server.applies().size();
    // A null key means that the command is tried by its button alone, as with btnconfirmar.
    const struct {
        const char *botao;
        const char *teclas;
        const char *mensagem;
    } casos[] = {
        {"btnIncluir", "Ctrl+I", "Inclusão de Lançamentos não permitida!"},
        {"btnAlterar", "Ctrl+A", "Alteração de Lançamentos não permitida. Os mesmos devem ser alterados somente na origem!"},
        {"btnExcluir", "Ctrl+D", "Exclusão de Lançamentos não permitida"},
        {"btnconfirmar", nullptr, "Operação não permitida!"},
        {"btnCancelar", "Ctrl+C", "Operação não permitida!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        if (c.teclas) {
            // The key has to produce the message expected above; a second copy is then expected
            // for the button, so that one route cannot pass for both.
            pressKeys(w.get(), QKeySequence(QString::fromLatin1(c.teclas)));
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        }
        // Confirm and cancel are disabled while browsing: their handlers refuse all the same.
        if (auto *b = find<QAbstractButton>(w.get(), QString::fromLatin1(c.botao)); b->isEnabled())
            click(b);
        else if (QString::fromLatin1(c.botao) == "btnconfirmar")
            w->btnconfirmarClick();
        else
            w->btnCancelarClick();
        messages.verify();
        EXPECT_FALSE(w->Editando());
    }
    // No update was sent to the server by any of the five commands.
    EXPECT_EQ(session.server.applies().size(), aplicados);
}

// Goes through the refusals in a single dialog, which has to stay open with its criteria for the
// next attempt.
TEST_F(Lancamentos, Search_RefusesInOrder_AndStaysOpen)
{
    auto w = abrir();
    Modals modals;
    modals.expect<TfrmCT_Lancamento_Procura>("frmCT_Lancamento_Procura", [&](TfrmCT_Lancamento_Procura &p) {
        EXPECT_EQ(p.windowTitle(), "Procura de Lançamentos Contábeis");
        // The batch, year and month start empty, so none of them counts as a criterion the user
        // has not chosen.
        EXPECT_TRUE(p.dblkpID_Lote->isEmptyValue());
        EXPECT_TRUE(p.dblkpAno->isEmptyValue());
        EXPECT_TRUE(p.dblkpMes->isEmptyValue());
        // Nothing has been filled in yet; this is the first check.
        messages.expect(Information, "Obrigatório informar algum critério para o filtro");
        click(p.btnFiltrar);
        // A document number is a criterion but not a period, so the search gets past the first
        // check and stops at the second.
        typeText(p.edtDocumento_Numero, "15003");
        messages.expect(Information, "Obrigatório selecionar um período ou uma Data de Lançamento");
        click(p.btnFiltrar);
        // A year without its row comes first, whatever else is missing.
        p.edtData_Inicial->setDate(QDate(2024, 3, 1));
        // The fixture opens 2026 only. The start date would be period enough, so it is the year
        // 2024 that stops the search.
        messages.expect(Information, "Ano da Contabilidade não disponível");
        click(p.btnFiltrar);
        messages.verify();
        EXPECT_TRUE(p.isVisible());
        // No select may be left behind by a refusal, because the entries window would take it for
        // a finished search.
        EXPECT_TRUE(p.sSQL_de_Retorno.isEmpty());
        p.edtData_Inicial->setDate(QDate(2026, 11, 1));
        // The corrected date makes the criteria complete, and this click closes the dialog.
        click(p.btnFiltrar);
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    // Entries 9 and 10 carry the same document number but belong to company 2. No end date was
    // given, so the period stays open at that end.
    EXPECT_EQ(coluna(w->cdsCT_Lancamento, "ID_Lancamento"), QStringList({"1", "2"}))
        << "document 15003 of the company, from the date on";
}

// Checks the text of the select and does not run it: which criteria add a condition, how values
// are written and in what order the conditions come.
TEST_F(Lancamentos, Search_BuildsItsSelectFromTheCriteria)
{
    auto w = abrir();
    const QString s = sentencaDaProcura(w.get(), [](TfrmCT_Lancamento_Procura &p) {
        // The apostrophe has to be doubled inside the quoted text, or it would end the literal
        // early and break the select.
        typeText(p.edtHistorico, "O'Brien");
        p.edtDebito_Inicial->setValue(vx::Decimal::fromString(u"1000.50"));
        p.edtDebito_Final->setValue(vx::Decimal(2000));
        // Only the lower credit bound is set, while the debit has both, so the two amounts show
        // the complete and the incomplete range side by side.
        p.edtCredito_Inicial->setValue(vx::Decimal(5));
        p.edtData_Inicial->setDate(QDate(2026, 11, 1));
        p.edtData_Final->setDate(QDate(2026, 11, 30));
    });
    const auto contem = [&](const char *parte) { EXPECT_TRUE(s.contains(QString::fromUtf8(parte))) << parte << "\n" << s.toStdString(); };
    contem("A.Historico_do_Lancamento like '%O''Brien%'");
    // The amounts are written with a decimal point and without the trailing zero: 1000.50 becomes
    // 1000.5.
    contem("A.Valor_Debito Between 1000.5 and 2000");
    contem("A.Data_do_Lancamento >= '20261101'");
    // The end date is carried to the last second of the day. A bare 20261130 would mean midnight
    // and leave out entries made later that day.
    contem("A.Data_do_Lancamento <= '20261130 23:59:59'");
    contem(":Empresas_a_Serem_Filtradas");
    // The placeholder comes back unexpanded in all five places, so the dialog does not settle
    // which companies are summed.
    EXPECT_EQ(s.count(":Empresas_a_Serem_Filtradas"), 5);
    EXPECT_FALSE(s.contains("A.Valor_Credito Between")) << "one credit bound alone adds no condition";
    EXPECT_FALSE(s.contains("A.Ano = ")) << "no period without both year and month";
    // The conditions follow a fixed order and not the order of filling in: the text was typed
    // first, yet the dates come before it.
    EXPECT_LT(s.indexOf("A.Data_do_Lancamento >="), s.indexOf("A.Historico_do_Lancamento like"));
    EXPECT_TRUE(s.endsWith("A.Documento_Serie, A.Documento_Numero, A.ID_Conta_Contabil"));

    // A year without a month is a period enough, and adds no condition.
    const QString ano = sentencaDaProcura(w.get(), [](TfrmCT_Lancamento_Procura &p) {
        p.dblkpAno->setKeyValue(vx::Value(2026));
        // The month is emptied after the year is set, so the case holds whatever choosing a year
        // does to the month.
        p.dblkpMes->setKeyValue(vx::Value());
    });
    EXPECT_FALSE(ano.isEmpty());
    EXPECT_FALSE(ano.contains("A.Ano = "));
    const QString mes = sentencaDaProcura(w.get(), [](TfrmCT_Lancamento_Procura &p) {
        p.dblkpAno->setKeyValue(vx::Value(2026));
        // The handler is called directly. It moves the month to the first one listed for 2026,
        // which is October in the fixture.
        p.dblkpAnoChange();
        EXPECT_EQ(p.dblkpMes->keyValue().toInt(), 10) << "another year stands on its first month";
        // Must come after the year's handler, which would otherwise put the month back to 10.
        p.dblkpMes->setKeyValue(vx::Value(11));
        p.dblkpID_Lote->setKeyValue(vx::Value(2));
    });
    // Compared with its spacing, as one run, so that year, month and batch are known to follow
    // each other with nothing between.
    EXPECT_TRUE(mes.contains("    and A.Ano = 2026    and A.Mes = 11    and A.ID_Lote = 2")) << mes.toStdString();
}

// Searches the whole month of company 1 and checks which entries appear, their order and the
// descriptions joined to them.
TEST_F(Lancamentos, ListsOnlyEntriesWithAccountAndCostCentre_ThirdPartyByOuterJoin)
{
    auto w = abrir();
    procurar(*w);
    QStringList listados = coluna(w->cdsCT_Lancamento, "ID_Lancamento");
    // Sorted by number, since the fields are read as text and 20 would otherwise come before 3 if
    // it were wrongly listed. Sorting also leaves the order of the list to the next check.
    std::sort(listados.begin(), listados.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(listados, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The list itself is ordered by batch: receipts 4 to 6, invoices 1 to 3, the movement 7 and
    // the closing entry 8.
    EXPECT_EQ(coluna(w->cdsCT_Lancamento, "ID_Lote"), QStringList({"1", "1", "1", "2", "2", "2", "3", "7"}));
    // locate moves the cursor, and total() reads from there. Entry 3 has no third party, so an
    // inner join would have dropped it.
    ASSERT_TRUE(w->cdsCT_Lancamento.locate("ID_Lancamento", vx::Value(3)));
    EXPECT_EQ(total(*w, "Nome_Terceiro"), "") << "an entry without third party is listed";
    ASSERT_TRUE(w->cdsCT_Lancamento.locate("ID_Lancamento", vx::Value(1)));
    EXPECT_EQ(total(*w, "Nome_Terceiro"), "Siderúrgica Beta S.A.");
    EXPECT_EQ(total(*w, "Descr_Conta_Contabil"), "CAIXA");
    EXPECT_EQ(total(*w, "Descricao_CC"), "ADMINISTRAÇÃO");
    // The control adds the currency form; the dataset's own value stays a plain number, as the
    // totals test reads it.
    EXPECT_EQ(find<QLineEdit>(w.get(), "dbcalcValor_Debito")->text(), "R$ 100,00");
}

// Follows one document through the company's sums, the group's sums and a second search.
TEST_F(Lancamentos, Totals_CompanyOrGroup_ANewSearchGoesBackToTheCompany)
{
    auto w = abrir();
    // Identifier 501 also belongs to company 2's entries 9 and 10, which must stay out of the list
    // whatever the totals include.
    procurar(*w, "501");
    ASSERT_EQ(coluna(w->cdsCT_Lancamento, "ID_Lancamento"), QStringList({"1", "2"}));
    // Moves off the first row, so that the check on the cursor after the box is clicked can tell
    // keeping the place from going back to the start.
    w->cdsCT_Lancamento.last();
    // In order: debit and credit of the month's batch, debit and credit of the document, the
    // document's difference and the batch's difference.
    const auto totais = [&] {
        return QStringList{total(*w, "Total_Debito_Ano_Mes_Lote"), total(*w, "Total_Credito_Ano_Mes_Lote"), total(*w, "Total_Debito_Documento"),
                           total(*w, "Total_Credito_Documento"), total(*w, "Valor_Diferenca_Documento"),
                           w->edtDiferenca_Ano_Mes_Lote->value().toString()};
    };
    // Batch 2 holds document 501 and entry 3, so its debits are 100 + 20 = 120 against credits of
    // 100, although entry 3 is not listed. Differences are credit minus debit: 0 for the document
    // and 100 - 120 = -20 for the batch.
    EXPECT_EQ(totais(), QStringList({"120", "100", "100", "100", "0", "-20"}));

    click(w->chkTodas_as_Filiais);
    EXPECT_EQ(coluna(w->cdsCT_Lancamento, "ID_Lancamento"), QStringList({"1", "2"})) << "the rows stay the company's";
    EXPECT_EQ(w->cdsCT_Lancamento.fieldByName("ID_Lancamento")->asInteger(), 2) << "the cursor stays on its entry";
    // Company 2 adds a debit of 1000 and a credit of 900: the batch becomes 1120 and 1000, the
    // document 1100 and 1000, and the differences -120 and -100.
    EXPECT_EQ(totais(), QStringList({"1120", "1000", "1100", "1000", "-100", "-120"}));

    procurar(*w, "501");
    // The box keeps its tick although the sums below are the company's, so its state alone does
    // not tell which totals are shown.
    EXPECT_TRUE(w->chkTodas_as_Filiais->isChecked());
    EXPECT_EQ(total(*w, "Total_Debito_Documento"), "100") << "a new search sums the company alone";
    // The first click takes the tick off and the second puts it back; only then are the group's
    // sums calculated again.
    click(w->chkTodas_as_Filiais);
    click(w->chkTodas_as_Filiais);
    EXPECT_EQ(total(*w, "Total_Debito_Documento"), "1100");
}

// Takes one entry for each outcome and checks which window opens and with what, or which refusal
// is shown.
TEST_F(Lancamentos, ShowDocument_ByBatch_WithTheCompanyChecks)
{
    // The three source windows are opened by class name; what matters here is the properties each
    // one receives.
    JanelaSubstituta recebimento(QStringLiteral("TfrmCO_Recebimento"));
    JanelaSubstituta nota(QStringLiteral("TfrmFA_Nota_Fiscal"));
    JanelaSubstituta movimento(QStringLiteral("TfrmConsulta_Movimento_Financeiro"));
    auto w = abrir();
    procurar(*w);
    // Receipt 8702 and invoice 15003 belong to company 1 and open. Receipt 8802 and invoice 25003
    // belong to company 2 and are refused, receipt 8999 has no row, and batch 7 has no document
    // window. Batch 3 opens on the identifier alone, 90004.
    const struct {
        int lancamento;
        const char *mensagem; // nullptr: the window opens
        const char *janela;
        std::vector<const char *> propriedades;
        QStringList esperadas;
    } casos[] = {
        {4, nullptr, "TfrmCO_Recebimento", {"ID_Numero_AR_a_Retornar"}, {"ID_Numero_AR_a_Retornar=8702"}},
        {5, "Aviso de Recebimento não pertence a empresa atual!", nullptr, {}, {}},
        {6, "Documento de origem não encontrado.", nullptr, {}, {}},
        {1, nullptr, "TfrmFA_Nota_Fiscal", {"ID_Empresa", "ID_Serie", "ID_Nota_Fiscal"}, {"ID_Empresa=1", "ID_Serie=1", "ID_Nota_Fiscal=15003"}},
        {3, "Nota Fiscal não pertence a empresa atual!", nullptr, {}, {}},
        {7, nullptr, "TfrmConsulta_Movimento_Financeiro", {"ID_Movimento"}, {"ID_Movimento=90004"}},
        {8, "Não existe consulta disponível para este Tipo de Documento!", nullptr, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lancamento);
        ASSERT_TRUE(w->cdsCT_Lancamento.locate("ID_Lancamento", vx::Value(c.lancamento)));
        // New for each case, so verify() covers this entry alone and a window opened in a refused
        // case is not put down to another.
        Modals modals;
        // Stays empty when no window opens, which matches the empty expected list of the refused
        // cases.
        QStringList recebidas;
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        else
            modals.expect(QString::fromLatin1(c.janela), [&](QWidget &j) { recebidas = Propriedades_Recebidas(j, c.propriedades); });
        // The button acts on the current entry, so the locate above decides the document.
        click(w->btnMostrar_Documento);
        messages.verify();
        modals.verify();
        EXPECT_EQ(recebidas, c.esperadas);
    }
}

// Fills three criteria from their search windows and follows each into the displayed text and into
// the select.
TEST_F(Lancamentos, Search_AccountCostCentreAndThirdParty_FromTheirSearches)
{
    JanelaSubstituta contas(QStringLiteral("TfrmCT_Procura_Plano_Conta"));
    JanelaSubstituta centros(QStringLiteral("TfrmPG_Procura_Centro_Custo"));
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir();
    // Opened directly, so the dialog's edits and its select can be read between one search and the
    // next.
    TfrmCT_Lancamento_Procura p(w.get());
    showWindow(&p);
    Modals modals;
    QStringList recebidas;
    modals.expect(QStringLiteral("TfrmCT_Procura_Plano_Conta"), [&](QWidget &j) {
        // Read before the choice is set, so these are the values the dialog passed in: a single
        // account, with totalling accounts allowed.
        recebidas = Propriedades_Recebidas(j, {"Permitir_Multipla_Selecao_de_Contas_Contabeis", "Permitir_Selecao_de_Contas_Contabeis_Totalizadoras"});
        j.setProperty("ID_Conta_Contabil", QStringLiteral("31201"));
        j.setProperty("Descricao_Conta_Contabil", QStringLiteral("VENDAS"));
    });
    click(p.btnProcura_Conta_Contabil);
    EXPECT_EQ(recebidas, QStringList({"Permitir_Multipla_Selecao_de_Contas_Contabeis=false", "Permitir_Selecao_de_Contas_Contabeis_Totalizadoras=true"}));
    // The account shows its code and description together, whereas the cost centre and the third
    // party show the description only.
    EXPECT_EQ(p.edtConta_Contabil->text(), "31201 - VENDAS");
    modals.expect(QStringLiteral("TfrmPG_Procura_Centro_Custo"), [&](QWidget &j) {
        j.setProperty("ID_Centro_Custo_Selecionado", 101);
        j.setProperty("Descricao_CC_Selecionado", QStringLiteral("ADMINISTRAÇÃO"));
    });
    click(p.btnProcura_Centro_Custo);
    EXPECT_EQ(p.edtCentro_Custo->text(), "ADMINISTRAÇÃO");
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [&](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 3003);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Siderúrgica Beta S.A."));
    });
    click(p.btnProcura_Terceiro);
    EXPECT_EQ(p.edtTerceiro->text(), "Siderúrgica Beta S.A.");
    // The three choices are criteria but not a period, so without a date the dialog would refuse
    // to build the select.
    p.edtData_Inicial->setDate(QDate(2026, 11, 1));
    click(p.btnFiltrar);
    modals.verify();
    const QString s = p.sSQL_de_Retorno;
    // Numeric identifiers go in bare, while the account is a text column and its code is quoted.
    EXPECT_TRUE(s.contains("    and A.ID_Centro_Custo = 101    and A.ID_Terceiro = 3003")) << s.toStdString();
    EXPECT_TRUE(s.contains("    and A.ID_Conta_Contabil = '31201'")) << s.toStdString();

    // A cost-centre search closed without a choice clears the criterion.
    TfrmCT_Lancamento_Procura outra(w.get());
    showWindow(&outra);
    modals.expect(QStringLiteral("TfrmPG_Procura_Centro_Custo"), [&](QWidget &j) {
        j.setProperty("ID_Centro_Custo_Selecionado", 101);
        j.setProperty("Descricao_CC_Selecionado", QStringLiteral("ADMINISTRAÇÃO"));
    });
    click(outra.btnProcura_Centro_Custo);
    // Without a choice the search hands back 0 and no description; the earlier 101 has to give way
    // to it, or the filter would keep a criterion the user has dropped.
    modals.expect(QStringLiteral("TfrmPG_Procura_Centro_Custo"), [&](QWidget &j) { j.setProperty("ID_Centro_Custo_Selecionado", 0); });
    click(outra.btnProcura_Centro_Custo);
    modals.verify();
    // Both the stored number and the text are checked, since either could be left behind without
    // the other.
    EXPECT_EQ(outra.ID_Centro_Custo_Selecionado, 0);
    EXPECT_EQ(outra.edtCentro_Custo->text(), "");
}
