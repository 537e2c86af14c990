/*
 * Edits the current company's monthly costs and shows the cost centres of the month under the
 * cursor in a read-only grid. The constructor opens the lookups, builds the fields and prepares
 * the grid with an empty select before it opens the register itself. From then on each scroll runs
 * the cost centre select again for the new month, and the deletion check relies on that result.
 * The year and month lookups are enabled by a new entry and disabled again by a successful save or
 * a cancel.
 */
#include "client/management/UfrmCU_Mensal.h"

#include "client/management/UfrmCU_Mensal_Centro_Custo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

// Tonnes carry three decimals and money two. The tonnes format serves both the edit fields and the
// grid column, so the two show a quantity alike.
const QString kFormato_Toneladas_Mensal = QStringLiteral("#,###,0.000");
const QString kFormato_Valor_Mensal = QStringLiteral("#,###,###,###,0.00");

} // namespace

TfrmCU_Mensal::TfrmCU_Mensal(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCU_Mensal"));
    setWindowTitle(QStringLiteral("Cadastro de Custos Mensais"));
    Atalhos_Somente_Habilitados = true;
    // The years are listed whether available or not. Whether a month may still be changed is
    // decided on confirming.
    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"), QStringLiteral("Select *  From CT_Ano  Order By Ano"));
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Distintos());

    using FT = vx::FieldType;
    auto form = Formulario(cdsCU_Mensal);
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    dblkpAno = periodo.lookup({"Ano", "Ano", FT::Integer, 0, vx::Required}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    dblkpMes = periodo.lookup({"Mes", "Mes", FT::Integer, 0, vx::Required}, cdsCT_Ano_Mes, QStringLiteral("Mes"),
                              QStringLiteral("Nome_do_Mes"));
    periodo.stretch();
    auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Valores"));
    // Each name serves twice, as the field and as part of the unit label's object name:
    // Qtde_Total_Vendida gives lblQtde_Total_Vendida_TON.
    for (const auto &[nome, rotulo] : {std::pair{"Qtde_Total_Produzida", "Qtde. Total Produzida"},
                                       std::pair{"Qtde_Total_Vendida", "Qtde. Total Vendida"},
                                       std::pair{"Qtde_Total_Embalagem", "Qtde. Total Embalagem"}}) {
        auto linha = valores.row();
        linha.calc({nome, rotulo, FT::BCD})->setDisplayFormat(kFormato_Toneladas_Mensal);
        linha.layout().label(QStringLiteral("lbl%1_TON").arg(QLatin1String(nome)), QStringLiteral("TON"));
        linha.stretch();
    }
    for (const auto &[nome, rotulo] : {std::pair{"Custo_Total_Embalagem", "Custo Total Embalagem"},
                                       std::pair{"Custo_Total_Outras_Despesas", "Custo Total Outras Despesas"}})
        valores.calc({nome, rotulo, FT::BCD})->setDisplayFormat(kFormato_Valor_Mensal);

    dsCU_Mensal_Centro_Custo.setDataSet(&cdsCU_Mensal_Centro_Custo);
    dbgCU_Mensal_Centro_Custo = form.layout().add(QStringLiteral("dbgCU_Mensal_Centro_Custo"), new vx::DBGrid(&dsCU_Mensal_Centro_Custo),
                                                  QStringLiteral("Centros de Custo"));
    dbgCU_Mensal_Centro_Custo->setReadOnly(true);
    dbgCU_Mensal_Centro_Custo->setColumns(
        {{QStringLiteral("Descricao_CC"), QStringLiteral("Centro de Custo")},
         {QStringLiteral("Qtde_Total_Produzida_CC"), QStringLiteral("Qtde Total Produzida (TON)"), 0, true, {}, kFormato_Toneladas_Mensal},
         {QStringLiteral("Custo_Total_Centro_Custo"), QStringLiteral("Custo Total"), 0, true, {}, QStringLiteral("###,###,##0.00")}});
    dbgCU_Mensal_Centro_Custo->onDoubleClick = [this] { dbgCU_Mensal_Centro_CustoDblClick(); };

    // The condition 1 = 0 brings the columns without rows. It also ties the dataset to its server
    // and provider, so that the scroll handler only has to exchange the select.
    Abrir_Tabela(cdsCU_Mensal_Centro_Custo, QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal_Centro_Custo"),
                 QStringLiteral("Select *  From CU_Mensal_Centro_Custo  Where 1 = 0"));
    // The company field is hidden, so the user cannot fill it; a new month takes the current
    // company here.
    cdsCU_Mensal.afterInsert = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    cdsCU_Mensal.afterScroll = [this](vx::ClientDataSet &) { cdsCU_MensalAfterScroll(); };
    Habilitar_Periodo(false);
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal"),
                   QStringLiteral("Select *  From CU_Mensal  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral("  Order By ID_Empresa, Ano, Mes"));
    // Called directly as well, so that the grid's select is in place even if opening the register
    // raised no scroll, as may be the case with no months in it.
    cdsCU_MensalAfterScroll();
}

void TfrmCU_Mensal::Habilitar_Periodo(bool Sim)
{
    dblkpAno->setEnabled(Sim);
    dblkpMes->setEnabled(Sim);
}

// The month's cost centres, those whose centre is gone too (without a name).
void TfrmCU_Mensal::cdsCU_MensalAfterScroll()
{
    // Gives 0 when there is no current month, so the select below stays valid SQL even on an empty
    // register.
    const auto inteiro = [this](const char *nome) {
        return cdsCU_Mensal.active() && !cdsCU_Mensal.isEmpty() ? cdsCU_Mensal.fieldByName(QLatin1String(nome))->asInteger() : 0;
    };
    // Descricao_CC comes from the join and is not in the select the constructor opened, so the
    // grid's first column depends on this one.
    Reabrir_Tabela(cdsCU_Mensal_Centro_Custo,
                 QStringLiteral("Select M.*, C.Descricao_CC  From CU_Mensal_Centro_Custo M  Left Join PG_Centro_Custo C"
                                " On C.ID_Centro_Custo = M.ID_Centro_Custo  Where M.ID_Empresa = %1  and M.Ano = %2  and M.Mes = %3"
                                "  Order By C.Descricao_CC")
                     .arg(vx::sqlNumber(inteiro("ID_Empresa")), vx::sqlNumber(inteiro("Ano")), vx::sqlNumber(inteiro("Mes"))));
    // The key columns the grid does not show, named for any message about them.
    for (const auto &[nome, rotulo] : {std::pair{"ID_Empresa", "Empresa"}, std::pair{"Ano", "Ano"}, std::pair{"Mes", "Mês"},
                                       std::pair{"ID_Centro_Custo", "Centro de Custo"}})
        if (vx::Field *f = cdsCU_Mensal_Centro_Custo.findField(QLatin1String(nome)))
            f->setDisplayLabel(QString::fromUtf8(rotulo));
}

void TfrmCU_Mensal::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Asks for the state after the base has acted: if the base did not start the entry, the year
    // and month stay closed.
    Habilitar_Periodo(Editando());
}

void TfrmCU_Mensal::btnExcluirClick()
{
    // The grid's dataset holds the cost centres of the current month only, so this check is right
    // as long as the scroll handler keeps the two in step.
    if (cdsCU_Mensal_Centro_Custo.active() && !cdsCU_Mensal_Centro_Custo.isEmpty()) {
        vx::information(QStringLiteral("Exclusão não permitida. Existem itens vinculados a este registro"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

// A month's key is chosen once: the lookups close again after the first successful save.
void TfrmCU_Mensal::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Comes before the reading of the year and month, so that the checks below see the record as
    // the controls leave it. A failure ends the save.
    if (!Gravar_Controle_Atual())
        return;
    const int ano = int(cdsCU_Mensal.fieldByName(QStringLiteral("Ano"))->asInteger());
    const int mes = int(cdsCU_Mensal.fieldByName(QStringLiteral("Mes"))->asInteger());
    if (ano <= 0) {
        vx::information(QStringLiteral("Obrigatório informar um Ano válido"));
        return;
    }
    if (mes <= 0) {
        vx::information(QStringLiteral("Obrigatório informar um Mês válido"));
        return;
    }
    // Applies to changes as well as new entries, so an old month whose period is no longer
    // available cannot be altered. It runs after the checks above, with a positive year and month.
    if (!Verificar_Mes_Contabil_Disponivel(ano, mes)) {
        vx::information(QStringLiteral("Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the lookups stay as they were, so a new entry can still be given another
    // month.
    if (Atualizacao_OK)
        Habilitar_Periodo(false);
}

void TfrmCU_Mensal::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // The base may leave the record in editing; in that case the lookups keep their state.
    if (!Editando())
        Habilitar_Periodo(false);
}

void TfrmCU_Mensal::dbgCU_Mensal_Centro_CustoDblClick()
{
    // A cost centre belongs to a month already stored, so its window does not open during an entry
    // or a change, nor without a month.
    if (Editando() || !cdsCU_Mensal.active() || cdsCU_Mensal.isEmpty())
        return;
    {
        TfrmCU_Mensal_Centro_Custo centro(this);
        centro.ID_Empresa = int(cdsCU_Mensal.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        centro.Ano = int(cdsCU_Mensal.fieldByName(QStringLiteral("Ano"))->asInteger());
        centro.Mes = int(cdsCU_Mensal.fieldByName(QStringLiteral("Mes"))->asInteger());
        // With 0 the other window looks for a centre that is not there and simply opens on the
        // month, ready for its first one.
        centro.ID_Centro_Custo = cdsCU_Mensal_Centro_Custo.isEmpty()
                                     ? 0
                                     : int(cdsCU_Mensal_Centro_Custo.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger());
        vx::showModal(centro);
    }
    // The other window may have added, changed or removed centres, so the grid is read again once
    // it has closed.
    cdsCU_MensalAfterScroll();
}

void registerWindows_UfrmCU_Mensal()
{
    vx::registerWindow<TfrmCU_Mensal>(QStringLiteral("TfrmCU_Mensal"));
}
