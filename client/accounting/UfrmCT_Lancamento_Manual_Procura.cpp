/*
 * Turns the criteria typed by the user into the text of one select on CT_Lancamento_Manual and
 * runs nothing itself. The constructor opens the lists behind the lookups and lays out the form;
 * the two search buttons keep the chosen account and cost centre in fields of the window, apart
 * from the text shown. The filter button refuses a form without criteria, then appends one
 * condition after another, those about lines as Exists subselects. The caller finds the result in
 * Sentenca_SQL_Filtro once the dialog is accepted.
 */
#include "client/accounting/UfrmCT_Lancamento_Manual_Procura.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

TfrmCT_Lancamento_Manual_Procura::TfrmCT_Lancamento_Manual_Procura(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Lancamento_Manual_Procura"));
    setWindowTitle(QStringLiteral("Procura de Lançamentos Manuais"));
    // The status, year and month datasets are opened ahead of the form, as the lookups below are
    // built on them.
    Abrir_Tabela(cdsCT_Status_Lancamento_Manual, QStringLiteral("SCT"), QStringLiteral("dspCT_Status_Lancamento_Manual"),
                 QStringLiteral("Select *  From CT_Status_Lancamento_Manual "));
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    // No year is chosen yet, so the months are opened for year 0; the change handler of the year
    // lookup takes over from there.
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, 0);

    vx::FormBuilder form(this);
    dblkpStatus = form.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus"),
                             vx::listLookup(cdsCT_Status_Lancamento_Manual, QStringLiteral("ID_Status_Lancamento_Manual"),
                                            QStringLiteral("Descr_Status_Lancamento_Manual")));
    edtHistorico = form.field<QLineEdit>(QStringLiteral("Histórico"), QStringLiteral("edtHistorico"));
    // The same length as the narrative field in the window that edits the lines, so any stored
    // narrative can be typed in full.
    edtHistorico->setMaxLength(2000);
    edtHistorico->setMinimumWidth(edtHistorico->fontMetrics().averageCharWidth() * 50);
    edtID_Lancamento_Manual = form.field<QLineEdit>(QStringLiteral("Nº Lançamento"), QStringLiteral("edtID_Lancamento_Manual"));
    // Nine digits at most, which fits the 32-bit int that QIntValidator works with. The box may
    // stay empty, and then the number is no criterion.
    edtID_Lancamento_Manual->setValidator(new QIntValidator(0, 999999999, edtID_Lancamento_Manual));
    edtID_Lancamento_Manual->setMaximumWidth(110);

    auto periodos = form.row();
    auto anoMes = periodos.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    dblkpAno = anoMes.field(QStringLiteral("Ano"), QStringLiteral("dblkpAno"), vx::listLookup(cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano")));
    dblkpMes = anoMes.field(QStringLiteral("Mês"), QStringLiteral("dblkpMes"),
                            vx::listLookup(cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes")));
    // Year and month work as a pair: each change of year passes the month list and both lookups
    // on, so that the month follows the new year.
    dblkpAno->onChange = [this] { Escolher_Primeiro_Mes_do_Ano(cdsCT_Ano_Mes, *dblkpAno, *dblkpMes); };
    auto datas = periodos.group(QStringLiteral("gbData_do_Lancamento"), QStringLiteral("Data do Lançamento")).row();
    edtData_Inicial = datas.add(QStringLiteral("edtData_Inicial"), new vx::DBDateEdit(), QStringLiteral("Inicial"));
    datas.label(QStringLiteral("lblAte"), QStringLiteral("Até"));
    edtData_Final = datas.add(QStringLiteral("edtData_Final"), new vx::DBDateEdit(), QStringLiteral("Final"));
    periodos.stretch();

    // A picked account or cost centre shows in its read-only box; its "..." opens the search.
    const auto procura = [&form](const QString &grupo, const QString &titulo, QLineEdit *&edt, QPushButton *&btn, std::function<void()> clique) {
        // The group name is the root of every object name: Conta_Contabil gives gbConta_Contabil,
        // edtConta_Contabil and btnProcura_Conta_Contabil. The box and the button come in as
        // references to pointers, so creating them here sets the window's own fields.
        auto linha = form.group(QStringLiteral("gb") + grupo, titulo).row();
        edt = linha.add<QLineEdit>(QStringLiteral("edt") + grupo, nullptr, titulo);
        edt->setReadOnly(true);
        edt->setMinimumWidth(edt->fontMetrics().averageCharWidth() * 50);
        btn = linha.button(QStringLiteral("btnProcura_") + grupo, QStringLiteral("..."), std::move(clique));
        btn->setAutoDefault(false);
        linha.stretch();
    };
    procura(QStringLiteral("Conta_Contabil"), QStringLiteral("Conta Contábil"), edtConta_Contabil, btnProcura_Conta_Contabil,
            [this] { btnProcura_Conta_ContabilClick(); });
    procura(QStringLiteral("Centro_Custo"), QStringLiteral("Centro de Custo"), edtCentro_Custo, btnProcura_Centro_Custo,
            [this] { btnProcura_Centro_CustoClick(); });

    // Builds one "from" and "to" pair of values. The caption keeps its accent while the object
    // names drop it: "Débito" gives edtDebito_Inicial, lblAte_Debito and edtDebito_Final. Any
    // other text is named Credito, so a third range would need its own case.
    const auto faixa = [&form](const QString &lado, vx::DBCalcEdit *&de, vx::DBCalcEdit *&ate) {
        auto linha = form.row();
        de = linha.field(lado + QStringLiteral(" Inicial"), QStringLiteral("edt%1_Inicial").arg(lado == QStringLiteral("Débito") ? "Debito" : "Credito"),
                         new vx::DBCalcEdit());
        linha.label(QStringLiteral("lblAte_") + (lado == QStringLiteral("Débito") ? QStringLiteral("Debito") : QStringLiteral("Credito")),
                    QStringLiteral("Até"));
        ate = linha.field(lado + QStringLiteral(" Final"), QStringLiteral("edt%1_Final").arg(lado == QStringLiteral("Débito") ? "Debito" : "Credito"),
                          new vx::DBCalcEdit());
        for (vx::DBCalcEdit *e : {de, ate})
            e->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        linha.stretch();
    };
    faixa(QStringLiteral("Débito"), edtDebito_Inicial, edtDebito_Final);
    faixa(QStringLiteral("Crédito"), edtCredito_Inicial, edtCredito_Final);

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // Enter in any field starts the search, which is why the "..." buttons are kept from being
    // auto-default.
    btnFiltrar->setDefault(true);
}

void TfrmCT_Lancamento_Manual_Procura::btnProcura_Conta_ContabilClick()
{
    TfrmCT_Procura_Plano_Conta procura(this);
    procura.Permitir_Multipla_Selecao_de_Contas_Contabeis = false;
    // Totalling accounts may be picked here, while the window that edits lines accepts posting
    // accounts only.
    procura.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = true;
    vx::showModal(procura);
    // Closing the search without a choice keeps the account picked before, if there was one.
    if (procura.ID_Conta_Contabil.trimmed().isEmpty())
        return;
    // The bare code is kept apart from the box, whose text joins code and description; the filter
    // compares the code alone.
    ID_Conta_Contabil_Selecionada = procura.ID_Conta_Contabil.trimmed();
    edtConta_Contabil->setText(ID_Conta_Contabil_Selecionada + QStringLiteral(" - ") + procura.Descricao_Conta_Contabil.trimmed());
}

// Closed without a choice, the cost centre is cleared.
void TfrmCT_Lancamento_Manual_Procura::btnProcura_Centro_CustoClick()
{
    TfrmPG_Procura_Centro_Custo procura(this);
    procura.ID_Empresa_Selecionada = frmMain->Empresa_Atual;
    vx::showModal(procura);
    // Zero or less stands for no cost centre, both for the box here and for the conditions built
    // when filtering.
    ID_Centro_Custo_Selecionado = procura.ID_Centro_Custo_Selecionado;
    edtCentro_Custo->setText(ID_Centro_Custo_Selecionado > 0 ? procura.Descricao_CC_Selecionado : QString());
}

void TfrmCT_Lancamento_Manual_Procura::btnFiltrarClick()
{
    const QString numero = edtID_Lancamento_Manual->text().trimmed(), historico = edtHistorico->text().trimmed();
    const bool ano = !dblkpAno->isEmptyValue(), mes = !dblkpMes->isEmptyValue(), status = !dblkpStatus->isEmptyValue();
    // The dates count as a criterion only when both are filled, as the Between below needs its two
    // ends.
    const bool datas = !edtData_Inicial->isEmpty() && !edtData_Final->isEmpty();
    const vx::Decimal zero;
    const vx::Decimal debitoDe = edtDebito_Inicial->value(), debitoAte = edtDebito_Final->value(), creditoDe = edtCredito_Inicial->value(),
                      creditoAte = edtCredito_Final->value();
    const bool algumValor = debitoDe > zero || debitoAte > zero || creditoDe > zero || creditoAte > zero;
    // With nothing filled the select would bring every entry of the company, so the user is told
    // and the dialog stays open.
    if (!ano && !mes && !datas && ID_Conta_Contabil_Selecionada.isEmpty() && ID_Centro_Custo_Selecionado <= 0 && !algumValor
        && historico.isEmpty() && !status && numero.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar um parâmetro para o filtro"));
        return;
    }
    // The company condition is always present, so a search never leaves the current company, and
    // every later piece can begin with "and". The alias A is what the line subselects refer to.
    QString s = QStringLiteral("Select *  From CT_Lancamento_Manual A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!numero.isEmpty())
        s += QStringLiteral("   and A.ID_Lancamento_Manual = ") + vx::sqlNumber(numero.toLongLong());
    if (ano)
        s += QStringLiteral("   and A.Ano = ") + vx::sqlNumber(dblkpAno->keyValue().toInt());
    // A month number repeats in every year, so it is applied only together with the year.
    if (ano && mes)
        s += QStringLiteral("   and A.Mes = ") + vx::sqlNumber(dblkpMes->keyValue().toInt());
    if (status)
        s += QStringLiteral("   and A.ID_Status_Lancamento_Manual = ") + vx::sqlNumber(dblkpStatus->keyValue().toInt());
    // Between includes both ends; the final date goes through sqlPeriodEnd rather than sqlDate
    // because it closes the period.
    if (datas)
        s += QStringLiteral("   and A.Data_do_Lancamento_Manual Between %1 and %2")
                 .arg(vx::sqlDate(edtData_Inicial->date()), vx::sqlPeriodEnd(edtData_Final->date()));
    // What at least one line of the entry holds.
    const auto linha = [&s](const QString &condicao) {
        // Each call adds its own Exists, so different lines may satisfy different criteria: an
        // entry with the account on one line and the cost centre on another is found. The arg call
        // works on this literal, not on the whole of s, so a percent sign in a narrative already
        // appended is never taken for a placeholder.
        s += QStringLiteral("   and Exists (Select 1  From CT_Lancamento_Manual_Item I  Where I.ID_Lancamento_Manual = A.ID_Lancamento_Manual"
                            "   and %1)")
                 .arg(condicao);
    };
    if (!ID_Conta_Contabil_Selecionada.isEmpty())
        linha(QStringLiteral("I.ID_Conta_Contabil = ") + vx::sqlText(ID_Conta_Contabil_Selecionada));
    if (ID_Centro_Custo_Selecionado > 0)
        linha(QStringLiteral("I.ID_Centro_Custo = ") + vx::sqlNumber(ID_Centro_Custo_Selecionado));
    if (!historico.isEmpty())
        linha(QStringLiteral("I.Historico_do_Lancamento_Manual like ") + vx::padraoLike(historico));
    // A range needs both ends above zero: 100.00 and 250.00 find entries with at least one debit
    // line from 100.00 to 250.00, ends included. It is compared with single lines, not with the
    // entry's total. The credit range works alike.
    if (debitoDe > zero && debitoAte > zero)
        linha(QStringLiteral("I.Valor_do_Debito Between %1 and %2").arg(vx::sqlNumber(debitoDe), vx::sqlNumber(debitoAte)));
    if (creditoDe > zero && creditoAte > zero)
        linha(QStringLiteral("I.Valor_do_Credito Between %1 and %2").arg(vx::sqlNumber(creditoDe), vx::sqlNumber(creditoAte)));
    // Assigned only after the criteria check has passed and just before accepting, so an accepted
    // dialog always carries a complete select.
    Sentenca_SQL_Filtro = s;
    accept();
}

void registerWindows_UfrmCT_Lancamento_Manual_Procura()
{
    vx::registerWindow<TfrmCT_Lancamento_Manual_Procura>(QStringLiteral("TfrmCT_Lancamento_Manual_Procura"));
}
