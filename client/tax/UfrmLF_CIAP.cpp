/*
 * Edits the monthly summaries of one company and shows the movements of the selected month beneath
 * them. The base form handles opening, inserting, editing and saving, while this class adds the
 * fields, the default company and the checks for month and year. Moving to another summary fires
 * the scroll handler, which queries the movements again by company, year and month. That query is
 * skipped during editing, and the movements window opens only outside it, so the grid follows
 * stored rows.
 */
#include "client/tax/UfrmLF_CIAP.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/UfrmLF_CIAP_Movimento.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

using FT = vx::FieldType;
const QString kValor_CIAP = QStringLiteral("#,###,###,##0.00");

} // namespace

TfrmLF_CIAP::TfrmLF_CIAP(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_CIAP"));
    setWindowTitle(QStringLiteral("CIAP - Controle do Crédito de ICMS do Ativo Permanente"));
    Atalhos_Somente_Habilitados = true;

    auto form = Formulario(cdsLF_CIAP);
    // Hidden from the user, yet needed as part of the key that selects the movements; new rows get
    // it from the insert handler below.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto periodo = form.row();
    dbedtAno = periodo.edit({"Ano", "Ano", FT::Integer});
    dbedtMes = periodo.edit({"Mes", "Mês", FT::Integer});
    periodo.stretch();
    for (const auto &[nome, rotulo] : {std::pair{"Saldo_Inicial_ICMS", "Saldo Inicial ICMS"}, std::pair{"Total_Parcelas_ICMS", "Somatória Parcelas ICMS"},
                                       std::pair{"Total_Saidas_Trib_e_Exportacao", "Total Saidas Trib. e Export."},
                                       std::pair{"Total_Saidas", "Total Saidas"}})
        form.calc({nome, rotulo, FT::BCD})->setDisplayFormat(kValor_CIAP);
    // The index is a ratio, so it shows eight decimals where the amounts show two: 0.5 appears as
    // 0.50000000.
    form.calc({"Indice_Participacao_Saidas", "Índice Part. Saidas", FT::Float})->setDisplayFormat(QStringLiteral("#,##0.00000000"));
    form.calc({"ICMS_a_ser_Apropriado", "ICMS a ser Apropriado", FT::BCD})->setDisplayFormat(kValor_CIAP);
    form.calc({"Outros_Creditos_a_ser_Apropriado", "Outros Créditos s ser Apropriado", FT::BCD})->setDisplayFormat(kValor_CIAP);

    dsLF_CIAP_Movto.setDataSet(&cdsLF_CIAP_Movto);
    dbgLF_CIAP_Movto = form.layout().add(QStringLiteral("dbgLF_CIAP_Movto"), new vx::DBGrid(&dsLF_CIAP_Movto), QStringLiteral("Movimentos"));
    // Movements are only displayed here; changing them goes through the window opened by the
    // double click.
    dbgLF_CIAP_Movto->setReadOnly(true);
    dbgLF_CIAP_Movto->setColumns({{QStringLiteral("Codigo_do_Bem"), QStringLiteral("Código do Bem")},
                                  {QStringLiteral("ID_CIAP_Tipo_Movto"), QStringLiteral("Tipo Movto")},
                                  {QStringLiteral("Data_Movto"), QStringLiteral("Data Movto")},
                                  {QStringLiteral("Valor_ICMS_Operacao_Propria"), QStringLiteral("Valor ICMS Operação Própria"), 0, true, {}, kValor_CIAP},
                                  {QStringLiteral("Valor_ICMS_Subst_Tributaria"), QStringLiteral("Valor ICMS ST"), 0, true, {}, kValor_CIAP},
                                  {QStringLiteral("Valor_ICMS_Sobre_Frete_CT"), QStringLiteral("Valor ICMS Sobre Frete CT"), 0, true, {}, kValor_CIAP},
                                  {QStringLiteral("Valor_ICMS_Diferencial_Aliquota"), QStringLiteral("Valor ICMS Diferencial Alíquota"), 0, true, {}, kValor_CIAP},
                                  {QStringLiteral("Numero_Parcela_do_ICMS"), QStringLiteral("Parcela ICMS")},
                                  {QStringLiteral("Valor_Parcela_ICMS_Apropriacao"), QStringLiteral("Valor Parcela ICMS Apropriação"), 0, true, {}, kValor_CIAP}});
    dbgLF_CIAP_Movto->onDoubleClick = [this] { dbgLF_CIAP_MovtoDblClick(); };
    // The condition is never true, so this opens the table with its columns and no rows. The
    // scroll handler later replaces the select with the one for the current summary, and needs the
    // dataset already set up for that.
    Abrir_Tabela(cdsLF_CIAP_Movto, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto"), QStringLiteral("Select *  From LF_CIAP_Movto  Where 1 = 0"));

    // Fills the company on every new summary, since its field is hidden and the user couldn't
    // enter it. The list is selected by the same company, so the new row belongs to it.
    cdsLF_CIAP.afterInsert = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    // Both handlers are attached before the summaries are opened, so they are in place for
    // whatever the opening triggers.
    cdsLF_CIAP.afterScroll = [this](vx::ClientDataSet &) { cdsLF_CIAPAfterScroll(); };
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP"),
                   QStringLiteral("Select ID_Empresa, Ano, Mes,        Saldo_Inicial_ICMS, Total_Parcelas_ICMS,        Total_Saidas_Trib_e_Exportacao,"
                                  " Total_Saidas,        Indice_Participacao_Saidas,        ICMS_a_ser_Apropriado,"
                                  "        Outros_Creditos_a_ser_Apropriado  From LF_CIAP  Where ID_Empresa = ")
                       + vx::sqlNumber(frmMain->Empresa_Atual));
    // Loads the movements of the row the form opens on, without waiting for the user to move to
    // another one.
    cdsLF_CIAPAfterScroll();
}

// The summary's movements, only while browsing: a row being entered has none yet.
void TfrmLF_CIAP::cdsLF_CIAPAfterScroll()
{
    if (Editando())
        return;
    // Gives 0 when there is no current summary, so an empty list still produces a complete select,
    // with company, year and month all 0, instead of reading fields without a row.
    const auto inteiro = [this](const char *nome) {
        return cdsLF_CIAP.active() && !cdsLF_CIAP.isEmpty() ? cdsLF_CIAP.fieldByName(QLatin1String(nome))->asInteger() : 0;
    };
    // The three numbers go in through a single arg call, which replaces %1, %2 and %3 in one pass.
    // For company 1 in March 2024 the condition ends with Ano = 2024 and Mes = 3.
    Reabrir_Tabela(cdsLF_CIAP_Movto,
                   QStringLiteral("Select ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto,         Data_Movto, Valor_ICMS_Operacao_Propria,"
                                  " Valor_ICMS_Subst_Tributaria,        Valor_ICMS_Sobre_Frete_CT, Valor_ICMS_Diferencial_Aliquota,"
                                  "        Numero_Parcela_do_ICMS, Valor_Parcela_ICMS_Apropriacao  From LF_CIAP_Movto Where ID_Empresa = %1"
                                  "   and Ano = %2   and Mes = %3")
                       .arg(vx::sqlNumber(inteiro("ID_Empresa")), vx::sqlNumber(inteiro("Ano")), vx::sqlNumber(inteiro("Mes"))));
    // Called after each reopening, so it applies to the dataset as the new select left it.
    Nomear_Chave_CIAP(cdsLF_CIAP_Movto);
}

void TfrmLF_CIAP::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base method may return without entering edit mode, so the focus moves only once editing
    // has really begun.
    if (Editando())
        dbedtMes->setFocus();
}

void TfrmLF_CIAP::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dbedtMes->setFocus();
}

void TfrmLF_CIAP::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Comes before the null checks because they read the dataset: a value still being typed in the
    // focused control has to reach its field first. If that fails, nothing is saved and editing
    // goes on.
    if (!Gravar_Controle_Atual())
        return;
    // Month and year identify the summary and link it to its movements, so neither may be null.
    // Each failed check leaves the form in edit mode with the focus on the field to fill in.
    if (cdsLF_CIAP.fieldByName(QStringLiteral("Mes"))->isNull()) {
        vx::information(QStringLiteral("Obrigatório informar o Mês"));
        dbedtMes->setFocus();
        return;
    }
    if (cdsLF_CIAP.fieldByName(QStringLiteral("Ano"))->isNull()) {
        vx::information(QStringLiteral("Obrigatório informar o Ano"));
        dbedtAno->setFocus();
        return;
    }
    // The base class does the actual saving, reached only when both keys are present.
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmLF_CIAP::dbgLF_CIAP_MovtoDblClick()
{
    // The window needs the key of an existing summary, so the double click does nothing during
    // editing or on an empty list.
    if (Editando() || !cdsLF_CIAP.active() || cdsLF_CIAP.isEmpty())
        return;
    {
        // The inputs are set before the window is shown, and the inner block destroys it before
        // the grid is reloaded.
        TfrmLF_CIAP_Movimento movimento(this);
        movimento.ID_Empresa = int(cdsLF_CIAP.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        movimento.Ano = int(cdsLF_CIAP.fieldByName(QStringLiteral("Ano"))->asInteger());
        movimento.Mes = int(cdsLF_CIAP.fieldByName(QStringLiteral("Mes"))->asInteger());
        vx::showModal(movimento);
    }
    // The selected summary hasn't changed, so no scroll event can be counted on; calling the
    // handler directly brings in movements changed in the window.
    cdsLF_CIAPAfterScroll();
}

void registerWindows_UfrmLF_CIAP()
{
    vx::registerWindow<TfrmLF_CIAP>(QStringLiteral("TfrmLF_CIAP"));
}
