/*
 * Builds the select that lists accounting entries, and the dialog that narrows it.
 * Sentenca_Lancamentos gives the base text, which ends in an open Where; btnFiltrarClick checks
 * the criteria, appends conditions, adds the order last and closes through accept(), which reaches
 * done(), where the text is published as a property. The search buttons set the selected codes,
 * and the filter reads those members, not the texts of the boxes. The finished text still holds
 * the company placeholder inside its totals, so it must pass through
 * Sentenca_Lancamentos_com_Empresas before it can run.
 */
#include "client/accounting/UfrmCT_Lancamento_Procura.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/Procura_Terceiro.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kValor_Procura = QStringLiteral("#,###,###,##0.00");

// One total of the entries of the filtered companies alike the row in the given columns.
QString Total(const char *Expressao, const char *Nome, bool Documento)
{
    // The subselect is tied to the outer row A by year, month and batch, and by the document
    // identifier when Documento is set, so each row repeats the total of its whole set: two lines
    // of 100 and 50 in one batch both show 150. The companies stay as the placeholder, because the
    // choice between one company and its group is made later. IsNull turns the null sum of an
    // empty set into 0.
    return QStringLiteral(",  IsNull((Select Sum(%1)  From CT_Lancamento X  Where X.ID_Empresa In (%2)"
                          "    and X.Ano = A.Ano    and X.Mes = A.Mes    and X.ID_Lote = A.ID_Lote%3), 0) As %4")
        .arg(QLatin1String(Expressao), kEmpresas_a_Serem_Filtradas,
             Documento ? QStringLiteral("    and X.Identificador_Lancto = A.Identificador_Lancto") : QString(), QLatin1String(Nome));
}

} // namespace

// The text stops right after the company condition, so a caller can append further conditions that
// begin with "and". Only the rows are limited to this company; the five totals follow whatever
// replaces the placeholder, so they can exceed the sum of the rows listed. The difference is
// credit minus debit: credits of 80 against debits of 100 give -20.
QString Sentenca_Lancamentos(int ID_Empresa)
{
    return QStringLiteral("Select A.*,  B.Descricao_Conta_Contabil As Descr_Conta_Contabil,  C.Descricao_CC,  D.Razao_Social As Nome_Terceiro")
           + Total("X.Valor_Debito", "Total_Debito_Ano_Mes_Lote", false) + Total("X.Valor_Credito", "Total_Credito_Ano_Mes_Lote", false)
           + Total("X.Valor_Debito", "Total_Debito_Documento", true) + Total("X.Valor_Credito", "Total_Credito_Documento", true)
           + Total("X.Valor_Credito - X.Valor_Debito", "Valor_Diferenca_Documento", true)
           + QStringLiteral("  From CT_Lancamento A"
                            "  Inner Join CT_Plano_Conta B On B.ID_Empresa = A.ID_Empresa and B.ID_Conta_Contabil = A.ID_Conta_Contabil"
                            "  Inner Join PG_Centro_Custo C On C.ID_Centro_Custo = A.ID_Centro_Custo"
                            "  Left Outer Join PG_Terceiro D On D.ID_Terceiro = A.ID_Terceiro"
                            "  Where A.ID_Empresa = ")
           + vx::sqlNumber(ID_Empresa);
}

QString Ordem_Lancamentos()
{
    return QStringLiteral("  Order By A.ID_Empresa, A.Ano, A.Mes, A.ID_Lote, A.ID_Terceiro, A.Documento_Serie, A.Documento_Numero, A.ID_Conta_Contabil");
}

// The group's companies: those of the same group, and the company itself when it has none.
QString Sentenca_Lancamentos_com_Empresas(const QString &Sentenca, int ID_Empresa, bool Todas_as_Filiais)
{
    // For the group, F is the given company and E each company accepted. A null group equals
    // nothing in SQL, so the test on the ids is what keeps a company without a group in its own
    // totals. When the group is not asked for, company 3 turns the condition of the totals into
    // "In (3)".
    const QString empresas = Todas_as_Filiais
                                 ? QStringLiteral("Select E.ID_Empresa  From PG_Empresa E, PG_Empresa F  Where F.ID_Empresa = %1"
                                                  "    and (E.ID_Empresa = F.ID_Empresa or E.ID_Empresa_Grupo = F.ID_Empresa_Grupo)")
                                       .arg(vx::sqlNumber(ID_Empresa))
                                 : vx::sqlNumber(ID_Empresa);
    // All five totals are replaced at once, in a copy, so the caller can keep the original text
    // and build the other variant from it.
    return QString(Sentenca).replace(kEmpresas_a_Serem_Filtradas, empresas);
}

TfrmCT_Lancamento_Procura::TfrmCT_Lancamento_Procura(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Lancamento_Procura"));
    setWindowTitle(QStringLiteral("Procura de Lançamentos Contábeis"));
    Abrir_Listas_dos_Lancamentos(cdsCT_Lote, cdsCT_Ano, cdsCT_Ano_Mes);

    vx::FormBuilder form(this);
    const auto lista = [](vx::FormBuilder &b, const QString &rotulo, const QString &nome, vx::ClientDataSet &itens, const char *chave,
                          const char *mostrar) {
        return b.field(rotulo, nome, vx::listLookup(itens, QString::fromLatin1(chave), QString::fromLatin1(mostrar)));
    };
    const auto numero = [](QLineEdit *e) {
        // Nine digits at most, which still fit a 32-bit integer. The validator is a child of the
        // box and is freed with it. An empty box stays possible, and the filter reads it as no
        // criterion.
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setMaximumWidth(110);
    };
    dblkpID_Lote = lista(form, QStringLiteral("Lote"), QStringLiteral("dblkpID_Lote"), cdsCT_Lote, "ID_Lote", "Descricao_Lote");
    auto documento = form.row();
    edtDocumento_Numero = documento.field<QLineEdit>(QStringLiteral("Nº do Documento"), QStringLiteral("edtDocumento_Numero"));
    numero(edtDocumento_Numero);
    edtIdentificador_Lancto = documento.field<QLineEdit>(QStringLiteral("Nº Identificador"), QStringLiteral("edtIdentificador_Lancto"));
    numero(edtIdentificador_Lancto);
    documento.stretch();
    edtHistorico = form.field<QLineEdit>(QStringLiteral("Histórico"), QStringLiteral("edtHistorico"));
    edtHistorico->setMaxLength(300);
    edtHistorico->setMinimumWidth(edtHistorico->fontMetrics().averageCharWidth() * 50);

    auto periodos = form.row();
    auto periodo = periodos.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período"));
    auto anoMes = periodo.row();
    dblkpAno = lista(anoMes, QStringLiteral("Ano"), QStringLiteral("dblkpAno"), cdsCT_Ano, "Ano", "Ano");
    // The handler reads dblkpMes when it runs, and that pointer is only assigned by the next
    // statement, so nothing may change the year between the two.
    dblkpAno->onChange = [this] { dblkpAnoChange(); };
    dblkpMes = lista(anoMes, QStringLiteral("Mês"), QStringLiteral("dblkpMes"), cdsCT_Ano_Mes, "Mes", "Nome_do_Mes");
    auto datas = periodos.group(QStringLiteral("gbData_do_Lancamento"), QStringLiteral("Data do Lançamento")).row();
    edtData_Inicial = datas.add(QStringLiteral("edtData_Inicial"), new vx::DBDateEdit(), QStringLiteral("Data Inicial"));
    datas.label(QStringLiteral("lblAte"), QStringLiteral("Até"));
    edtData_Final = datas.add(QStringLiteral("edtData_Final"), new vx::DBDateEdit(), QStringLiteral("Data Final"));
    periodos.stretch();

    // A picked value shows in its read-only box; its "..." opens the search.
    const auto procura = [this, &form](const QString &grupo, const QString &titulo, const QString &caixa, QLineEdit *&edt,
                                       const QString &botao, QPushButton *&btn, void (TfrmCT_Lancamento_Procura::*clique)()) {
        auto linha = form.group(grupo, titulo).row();
        edt = linha.add<QLineEdit>(caixa, nullptr, titulo);
        edt->setReadOnly(true);
        edt->setMinimumWidth(edt->fontMetrics().averageCharWidth() * 50);
        // The click handler outlives this constructor, so it copies this and the method pointer
        // and does not touch form, which is gone by then.
        btn = linha.button(botao, QStringLiteral("..."), [this, clique] { (this->*clique)(); });
        btn->setAccessibleName(QStringLiteral("Procurar ") + titulo);
        // In a QDialog a push button is auto-default and takes Enter while it has the focus; with
        // that off, Enter stays with btnFiltrar, the default button.
        btn->setAutoDefault(false);
        linha.stretch();
    };
    procura(QStringLiteral("gbTerceiro"), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), edtTerceiro,
            QStringLiteral("btnProcura_Terceiro"), btnProcura_Terceiro, &TfrmCT_Lancamento_Procura::btnProcura_TerceiroClick);
    procura(QStringLiteral("gbConta_Contabil"), QStringLiteral("Conta Contábil"), QStringLiteral("edtConta_Contabil"), edtConta_Contabil,
            QStringLiteral("btnProcura_Conta_Contabil"), btnProcura_Conta_Contabil, &TfrmCT_Lancamento_Procura::btnProcura_Conta_ContabilClick);
    procura(QStringLiteral("gbCentro_Custo"), QStringLiteral("Centro de Custo"), QStringLiteral("edtCentro_Custo"), edtCentro_Custo,
            QStringLiteral("btnProcura_Centro_Custo"), btnProcura_Centro_Custo, &TfrmCT_Lancamento_Procura::btnProcura_Centro_CustoClick);

    const auto faixa = [&form](const QString &inicial, const QString &final_, const QString &nome, vx::DBCalcEdit *&de, vx::DBCalcEdit *&ate) {
        auto linha = form.row();
        de = linha.field(inicial, QStringLiteral("edt%1_Inicial").arg(nome), new vx::DBCalcEdit());
        ate = linha.field(final_, QStringLiteral("edt%1_Final").arg(nome), new vx::DBCalcEdit());
        for (vx::DBCalcEdit *e : {de, ate})
            e->setDisplayFormat(kValor_Procura);
        linha.stretch();
    };
    faixa(QStringLiteral("Débito Inicial"), QStringLiteral("Débito Final"), QStringLiteral("Debito"), edtDebito_Inicial, edtDebito_Final);
    faixa(QStringLiteral("Crédito Inicial"), QStringLiteral("Crédito Final"), QStringLiteral("Credito"), edtCredito_Inicial, edtCredito_Final);

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

// Another year lists its months, the first one chosen.
void TfrmCT_Lancamento_Procura::dblkpAnoChange()
{
    Escolher_Primeiro_Mes_do_Ano(cdsCT_Ano_Mes, *dblkpAno, *dblkpMes);
}

void TfrmCT_Lancamento_Procura::btnProcura_TerceiroClick()
{
    Procurar_Terceiro(this, ID_Terceiro_Selecionado, edtTerceiro);
}

void TfrmCT_Lancamento_Procura::btnProcura_Conta_ContabilClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCT_Procura_Plano_Conta"), this,
        [](QWidget &j) {
            j.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            j.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", true);
        },
        [&](QWidget &j) {
            const QString conta = j.property("ID_Conta_Contabil").toString().trimmed();
            // Leaving the search without an account keeps the earlier choice, both code and text,
            // unlike the cost centre search below.
            if (conta.isEmpty())
                return;
            ID_Conta_Contabil_Selecionada = conta;
            edtConta_Contabil->setText(conta + QStringLiteral(" - ") + j.property("Descricao_Conta_Contabil").toString().trimmed());
        });
}

// Closed without a choice, the cost centre is cleared.
void TfrmCT_Lancamento_Procura::btnProcura_Centro_CustoClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this, [](QWidget &j) { j.setProperty("ID_Empresa_Selecionada", frmMain->Empresa_Atual); },
        [&](QWidget &j) {
            // A missing or non-numeric property becomes 0, which the filter takes as no cost
            // centre; the box is emptied in the same step, so the two stay in agreement.
            ID_Centro_Custo_Selecionado = j.property("ID_Centro_Custo_Selecionado").toInt();
            edtCentro_Custo->setText(ID_Centro_Custo_Selecionado > 0 ? j.property("Descricao_CC_Selecionado").toString() : QString());
        });
}

// A failed check returns with the dialog still open and sSQL_de_Retorno as it was. The checks come
// before the text is built, so a select is stored only when they have passed.
void TfrmCT_Lancamento_Procura::btnFiltrarClick()
{
    for (vx::DBDateEdit *d : {edtData_Inicial, edtData_Final})
        if (!d->isEmpty() && !Verificar_Ano_Contabil_Disponivel(d->date().year())) {
            vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
            d->setFocus();
            return;
        }
    const QString documento = edtDocumento_Numero->text().trimmed(), identificador = edtIdentificador_Lancto->text().trimmed(),
                  historico = edtHistorico->text().trimmed();
    const bool ano = !dblkpAno->isEmptyValue(), mes = !dblkpMes->isEmptyValue(), lote = !dblkpID_Lote->isEmptyValue();
    const bool datas = !edtData_Inicial->isEmpty() || !edtData_Final->isEmpty();
    const vx::Decimal zero;
    const vx::Decimal debitoDe = edtDebito_Inicial->value(), debitoAte = edtDebito_Final->value(), creditoDe = edtCredito_Inicial->value(),
                      creditoAte = edtCredito_Final->value();
    const bool algumValor = debitoDe > zero || debitoAte > zero || creditoDe > zero || creditoAte > zero;
    // A form that is wholly empty would fail the next test as well; this one stands first so that
    // its more general message is shown. With only a document number typed, this test lets it
    // through and the next asks for a period.
    if (!ano && !mes && !datas && documento.isEmpty() && identificador.isEmpty() && !lote && ID_Conta_Contabil_Selecionada.isEmpty()
        && ID_Centro_Custo_Selecionado <= 0 && ID_Terceiro_Selecionado <= 0 && historico.isEmpty() && !algumValor) {
        vx::information(QStringLiteral("Obrigatório informar algum critério para o filtro"));
        return;
    }
    if (!ano && !mes && !datas) {
        vx::information(QStringLiteral("Obrigatório selecionar um período ou uma Data de Lançamento"));
        return;
    }

    // The base ends in its company condition, so the pieces below can start with "and". For
    // company 3, year 2023 and month 5 the conditions read A.ID_Empresa = 3 and A.Ano = 2023 and
    // A.Mes = 5.
    QString s = Sentenca_Lancamentos(frmMain->Empresa_Atual);
    if (ano && mes)
        s += QStringLiteral("    and A.Ano = %1    and A.Mes = %2").arg(vx::sqlNumber(dblkpAno->keyValue().toInt()), vx::sqlNumber(dblkpMes->keyValue().toInt()));
    if (lote)
        s += QStringLiteral("    and A.ID_Lote = ") + vx::sqlNumber(dblkpID_Lote->keyValue().toInt());
    if (ID_Centro_Custo_Selecionado > 0)
        s += QStringLiteral("    and A.ID_Centro_Custo = ") + vx::sqlNumber(ID_Centro_Custo_Selecionado);
    if (ID_Terceiro_Selecionado > 0)
        s += QStringLiteral("    and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Selecionado);
    if (!documento.isEmpty())
        s += QStringLiteral("    and A.Documento_Numero = ") + vx::sqlNumber(documento.toLongLong());
    if (!identificador.isEmpty())
        s += QStringLiteral("    and A.Identificador_Lancto = ") + vx::sqlNumber(identificador.toLongLong());
    // Each bound is added on its own, so an initial date alone leaves the range open at its end,
    // and a final date alone leaves it open at its start.
    if (!edtData_Inicial->isEmpty())
        s += QStringLiteral("    and A.Data_do_Lancamento >= ") + vx::sqlDate(edtData_Inicial->date());
    if (!edtData_Final->isEmpty())
        s += QStringLiteral("    and A.Data_do_Lancamento <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    // The code is text and is compared as text, so its leading zeros count.
    if (!ID_Conta_Contabil_Selecionada.isEmpty())
        s += QStringLiteral("    and A.ID_Conta_Contabil = ") + vx::sqlText(ID_Conta_Contabil_Selecionada);
    if (!historico.isEmpty())
        s += QStringLiteral("    and A.Historico_do_Lancamento like ") + vx::padraoLike(historico);
    // Between includes both ends: 100 to 200 keeps lines of 100 and of 200. The column name comes
    // from the two calls below, not from the user.
    const auto faixa = [&s](const char *coluna, const vx::Decimal &de, const vx::Decimal &ate) {
        if (de > vx::Decimal() && ate > vx::Decimal())
            s += QStringLiteral("    and A.%1 Between %2 and %3").arg(QLatin1String(coluna), vx::sqlNumber(de), vx::sqlNumber(ate));
    };
    faixa("Valor_Debito", debitoDe, debitoAte);
    faixa("Valor_Credito", creditoDe, creditoAte);
    sSQL_de_Retorno = s + Ordem_Lancamentos();
    accept();
}

// accept() and reject() both end in done(), so the property is set either way: with the select
// after "Filtrar", which stores it before calling accept(), or empty after a cancel. It is set
// before the base call, because QDialog::done hides the window and emits its signals, and whoever
// reacts to them must already find the text.
void TfrmCT_Lancamento_Procura::done(int result)
{
    setProperty("sSQL_de_Retorno", sSQL_de_Retorno);
    QDialog::done(result);
}

void registerWindows_UfrmCT_Lancamento_Procura()
{
    vx::registerWindow<TfrmCT_Lancamento_Procura>(QStringLiteral("TfrmCT_Lancamento_Procura"));
}
