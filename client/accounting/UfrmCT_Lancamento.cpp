/*
 * Builds a browse-only window over accounting entries and drives it from one stored select. A
 * search hands back a select that stays in Sentenca_Procura as a template; Recarregar turns it
 * into Sentenca_SQL_Atual by naming the companies to total, reopens the list and runs the
 * after-scroll handler. That handler keeps the month list and the computed difference in step with
 * the current row. The document button goes the other way, from the row's batch and identifiers to
 * the window of the source document, which it opens through the window registry by class name.
 */
#include "client/accounting/UfrmCT_Lancamento.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Lancamento_Procura.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace {

// Two sections split by the semicolon: the second serves negative amounts and puts the minus
// before the currency mark. The batch difference needs it, since it falls below zero when debits
// exceed credits.
const QString kValor_Lancamento = QStringLiteral("R$ ,0.00;-R$ ,0.00");

} // namespace

// The order matters: the lookup lists are opened before the fields that use them, the fields are
// declared before the main dataset is opened, and the scroll handler is in place before the first
// open.
TfrmCT_Lancamento::TfrmCT_Lancamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Lancamento"));
    setWindowTitle(QStringLiteral("Cadastro de Lançamentos Contábeis"));
    Abrir_Listas_dos_Lancamentos(cdsCT_Lote, cdsCT_Ano, cdsCT_Ano_Mes);

    // The cast is unchecked, so Too_padrao must keep a horizontal box layout; the check box below
    // is added through the same cast.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMostrar_Documento = bar.button(QStringLiteral("btnMostrar_Documento"), QStringLiteral("visualizar"), QStringLiteral("Mostrar documento"),
                                      [this] { btnMostrar_DocumentoClick(); });
    // On the toolbar, so that it serves the list as well as the form.
    bar.separator();
    chkTodas_as_Filiais = new QCheckBox(QStringLiteral("Todas as Filiais"), Too_padrao);
    chkTodas_as_Filiais->setObjectName(QStringLiteral("chkTodas_as_Filiais"));
    static_cast<QHBoxLayout *>(Too_padrao->layout())->addWidget(chkTodas_as_Filiais);

    using FT = vx::FieldType;
    auto form = Formulario(cdsCT_Lancamento);
    // Nothing here is edited: every field is the server's.
    const unsigned ro = vx::ReadOnly;
    form.field({"ID_Lancamento", "Lançamento", FT::Integer, 0, ro});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, ro | vx::Hidden});
    auto periodo = form.row();
    // The month list holds the months of one year at a time, so this lookup can show a month's
    // name just while cdsCT_Ano_Mes matches the row's year. cdsCT_LancamentoAfterScroll sees to
    // that.
    periodo.lookup({"Ano", "Ano", FT::Integer, 0, ro}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    periodo.lookup({"Mes", "Mês", FT::Integer, 0, ro}, cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes"));
    periodo.lookup({"ID_Lote", "Lote", FT::Integer, 0, ro}, cdsCT_Lote, QStringLiteral("ID_Lote"), QStringLiteral("Descricao_Lote"));
    periodo.stretch();
    auto terceiro = form.row();
    terceiro.edit({"ID_Terceiro", "Terceiro", FT::Integer, 0, ro});
    terceiro.edit({"Nome_Terceiro", "Nome do Terceiro", FT::String, 60, ro})->setMinimumWidth(300);
    terceiro.stretch();
    auto documento = form.row();
    documento.edit({"Documento_Serie", "Série", FT::Integer, 0, ro});
    documento.edit({"Documento_Numero", "Nº do Documento", FT::Integer, 0, ro});
    documento.edit({"Documento_Item", "Item", FT::Integer, 0, ro});
    documento.edit({"Identificador_Lancto", "Nº Identificador", FT::Integer, 0, ro});
    documento.edit({"Identificador_Lancto_Item", "Item do Identificador", FT::Integer, 0, ro}, QStringLiteral("dbedtIdentificador_Lancto_Item"));
    documento.stretch();
    auto datas = form.row();
    datas.date({"Data_de_Emissao", "Data de Emissão", FT::DateTime, 0, ro});
    datas.date({"Data_do_Lancamento", "Data do Lançamento", FT::DateTime, 0, ro});
    datas.stretch();
    auto conta = form.row();
    conta.edit({"ID_Conta_Contabil", "Conta Contábil", FT::String, 0, ro});
    conta.edit({"Descr_Conta_Contabil", "Descrição da Conta", FT::String, 60, ro})->setMinimumWidth(300);
    conta.stretch();
    auto centro = form.row();
    centro.edit({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, ro});
    centro.edit({"Descricao_CC", "Descrição do Centro de Custo", FT::String, 60, ro})->setMinimumWidth(200);
    centro.stretch();
    form.edit({"Historico_do_Lancamento", "Histórico", FT::String, 0, ro})->setMinimumWidth(500);
    auto valores = form.row();
    valores.calc({"Valor_Debito", "Valor do Débito", FT::BCD, 0, ro})->setDisplayFormat(kValor_Lancamento);
    valores.calc({"Valor_Credito", "Valor do Crédito", FT::BCD, 0, ro})->setDisplayFormat(kValor_Lancamento);
    valores.stretch();

    auto totais = form.row();
    auto lote = totais.group(QStringLiteral("gbTotal_Ano_Mes_Lote"), QStringLiteral("Total do Período e Lote"));
    lote.calc({"Total_Debito_Ano_Mes_Lote", "Total dos Débitos", FT::BCD, 0, ro | vx::Hidden})->setDisplayFormat(kValor_Lancamento);
    lote.calc({"Total_Credito_Ano_Mes_Lote", "Total dos Créditos", FT::BCD, 0, ro | vx::Hidden})->setDisplayFormat(kValor_Lancamento);
    // Unlike its neighbours this box is bound to no field of the row. Its value comes from
    // cdsCT_LancamentoAfterScroll, so a path that changes the row or its totals must end there or
    // the box goes stale.
    edtDiferenca_Ano_Mes_Lote = lote.layout().field(QStringLiteral("Diferença"), QStringLiteral("edtDiferenca_Ano_Mes_Lote"), new vx::DBCalcEdit());
    edtDiferenca_Ano_Mes_Lote->setDisplayFormat(kValor_Lancamento);
    edtDiferenca_Ano_Mes_Lote->setReadOnly(true);
    auto doc = totais.group(QStringLiteral("gbTotal_Documento"), QStringLiteral("Total do Documento"));
    doc.calc({"Total_Debito_Documento", "Total dos Débitos", FT::BCD, 0, ro | vx::Hidden})->setDisplayFormat(kValor_Lancamento);
    doc.calc({"Total_Credito_Documento", "Total dos Créditos", FT::BCD, 0, ro | vx::Hidden})->setDisplayFormat(kValor_Lancamento);
    doc.calc({"Valor_Diferenca_Documento", "Diferença", FT::BCD, 0, ro | vx::Hidden})->setDisplayFormat(kValor_Lancamento);
    totais.stretch();
    // Connected to clicked and not to toggled, so a setChecked made by code does not reload the
    // list; a user's click does.
    QObject::connect(chkTodas_as_Filiais, &QCheckBox::clicked, this, [this] { vx::guarded([&] { chkTodas_as_FiliaisClick(); }); });
    form.stretch();

    // Set before Abrir_Cadastro, so that a scroll fired by the opening already finds its handler.
    cdsCT_Lancamento.afterScroll = [this](vx::ClientDataSet &) { cdsCT_LancamentoAfterScroll(); };
    // No rows until the first search: the select names company 0.
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"),
                   Sentenca_Lancamentos_com_Empresas(Sentenca_Lancamentos(0) + Ordem_Lancamentos(), 0, false));
    // Called by hand as well, so the month list and the difference box start in their empty state
    // without relying on the open to fire a scroll.
    cdsCT_LancamentoAfterScroll();
}

// This override and the four below it do not call the base class, so the inherited insert, edit,
// delete, confirm and cancel actions end at a message and leave the dataset untouched.
void TfrmCT_Lancamento::btnIncluirClick() { vx::information(QStringLiteral("Inclusão de Lançamentos não permitida!")); }

void TfrmCT_Lancamento::btnAlterarClick()
{
    vx::information(QStringLiteral("Alteração de Lançamentos não permitida. Os mesmos devem ser alterados somente na origem!"));
}

void TfrmCT_Lancamento::btnExcluirClick() { vx::information(QStringLiteral("Exclusão de Lançamentos não permitida")); }

// Confirm and cancel are refused too: with insert and edit blocked above, there is no pending
// change for them to act on.
void TfrmCT_Lancamento::btnconfirmarClick() { vx::information(QStringLiteral("Operação não permitida!")); }

void TfrmCT_Lancamento::btnCancelarClick() { vx::information(QStringLiteral("Operação não permitida!")); }

// A search that returns a select replaces the current one; any current select is read again
// with the totals of the company alone, whatever the box shows.
void TfrmCT_Lancamento::btnFiltrarClick()
{
    TfrmCT_Lancamento_Procura procura(this);
    vx::showModal(procura);
    // A search closed without a select leaves the earlier template in place, so the block below
    // runs that earlier search again and picks up what has changed on the server.
    if (!procura.sSQL_de_Retorno.trimmed().isEmpty())
        Sentenca_Procura = procura.sSQL_de_Retorno;
    if (!Sentenca_Procura.isEmpty()) {
        // The wait message lives just for this block, so it is gone before Avisar_Lista_Vazia can
        // put up its own message.
        Mensagem_Aguarde aguarde;
        Recarregar(false);
    }
    // Stands outside the block on purpose of the flow: closing the very first search without a
    // select also ends here, and the still empty list is reported.
    Avisar_Lista_Vazia();
}

// The totals over the group or the company; the rows stay the company's, the cursor on the
// same entry. Before any search the list stays empty.
void TfrmCT_Lancamento::chkTodas_as_FiliaisClick()
{
    // With no template there is no select to fill in with companies, so the click changes just the
    // box itself.
    if (Sentenca_Procura.isEmpty())
        return;
    Recarregar(chkTodas_as_Filiais->isChecked());
}

// Always starts from Sentenca_Procura and not from Sentenca_SQL_Atual, because the latter already
// has its companies named. Keeping the template apart is what lets the check box switch between
// company and group totals again and again.
void TfrmCT_Lancamento::Recarregar(bool Todas_as_Filiais)
{
    // The company is read from the main window at each reload, so the list follows the company
    // that is current at that moment and not the one of the original search.
    Sentenca_SQL_Atual = Sentenca_Lancamentos_com_Empresas(Sentenca_Procura, frmMain->Empresa_Atual, Todas_as_Filiais);
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Lancamento"), false);
    // Totals can change while the cursor stays on the same entry, so the difference is worked out
    // again here instead of waiting for a scroll.
    cdsCT_LancamentoAfterScroll();
}

void TfrmCT_Lancamento::Avisar_Lista_Vazia()
{
    // active() is tested first, so a dataset that did not open counts as an empty list and isEmpty
    // is not asked of it.
    if (!cdsCT_Lancamento.active() || cdsCT_Lancamento.isEmpty())
        vx::information(QStringLiteral("Nao foram encontrados registros para os parâmetros informados"));
}

// The row's year lists its months; the period and batch difference is credits less debits.
void TfrmCT_Lancamento::cdsCT_LancamentoAfterScroll()
{
    const bool vazia = !cdsCT_Lancamento.active() || cdsCT_Lancamento.isEmpty();
    // Year 0 stands for no row; Inteiro is called just when there is a row to read.
    const int ano = vazia ? 0 : int(Inteiro("Ano"));
    // The month list is read again just when its year differs from the row's. Moving between two
    // entries of 2023 costs no query; moving from 2023 to 2024 opens the months of 2024. An empty
    // list counts as year 0, so an empty window over an empty list also does nothing.
    if (ano != (cdsCT_Ano_Mes.isEmpty() ? 0 : int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Ano"))->asInteger())))
        Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, ano);
    if (vazia) {
        // Clears the box instead of showing zero, which would read as a balanced batch.
        edtDiferenca_Ano_Mes_Lote->setValue(std::nullopt);
        return;
    }
    const auto decimal = [this](const char *campo) { return cdsCT_Lancamento.fieldByName(QLatin1String(campo))->asDecimal(); };
    // Credits of 1,500.00 and debits of 1,750.00 give -250.00, so the sign tells which side is
    // heavier.
    edtDiferenca_Ano_Mes_Lote->setValue(decimal("Total_Credito_Ano_Mes_Lote") - decimal("Total_Debito_Ano_Mes_Lote"));
}

void TfrmCT_Lancamento::btnMostrar_DocumentoClick()
{
    if (!cdsCT_Lancamento.active() || cdsCT_Lancamento.isEmpty())
        return;
    namespace L = vx::domain::Lote_Contabil;
    // Both values are copied out of the row before a message or another window comes up, so the
    // rest of the method does not depend on where the cursor stands later.
    const qint64 lote = Inteiro("ID_Lote"), identificador = Inteiro("Identificador_Lancto");
    // The company of the receipt or invoice; a document gone since gives no window.
    const auto empresa_do_documento = [](const QString &sentenca, const QString &alheio) {
        // An empty answer is taken as a document that no longer exists. The helper shows the
        // message itself, so a caller that gets false has just to return.
        const QString empresa = Select_Generico_Valor_SCT(sentenca).trimmed();
        if (empresa.isEmpty()) {
            vx::information(QStringLiteral("Documento de origem não encontrado."));
            return false;
        }
        // Compared as numbers, so the text form of the answer does not matter. The document must
        // belong to the company that is current now, or its window is not opened.
        if (empresa.toLongLong() != frmMain->Empresa_Atual) {
            vx::information(alheio);
            return false;
        }
        return true;
    };
    // The batch decides which document the identifier refers to: for receipts it is the receipt
    // number, and for financial movements the movement number. Invoices use the series and number
    // fields instead.
    if (lote == L::Recebimentos) {
        if (!empresa_do_documento(QStringLiteral("Select ID_Empresa  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(identificador),
                                  QStringLiteral("Aviso de Recebimento não pertence a empresa atual!")))
            return;
        // The callback hands the key to the window as a property, by name, so this file needs no
        // header of that window. The capture is by value, so it holds its own copy of the number.
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                            [=](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", qlonglong(identificador)); });
    } else if (lote == L::Notas_Fiscais) {
        const qint64 serie = Inteiro("Documento_Serie"), numero = Inteiro("Documento_Numero");
        // The two-argument form of arg fills both places in one pass, so the text put in for the
        // first is not scanned again for the second.
        if (!empresa_do_documento(QStringLiteral("Select ID_Empresa  From FA_Nota_Fiscal  Where ID_Serie = %1   and ID_Nota_Fiscal = %2")
                                      .arg(vx::sqlNumber(serie), vx::sqlNumber(numero)),
                                  QStringLiteral("Nota Fiscal não pertence a empresa atual!")))
            return;
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [=](QWidget &w) {
            w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
            w.setProperty("ID_Serie", int(serie));
            w.setProperty("ID_Nota_Fiscal", qlonglong(numero));
        });
    } else if (lote == L::Movimentos_Financeiros) {
        // No company check here: the movement number goes straight to the query window.
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Financeiro"), this,
                                            [=](QWidget &w) { w.setProperty("ID_Movimento", qlonglong(identificador)); });
    } else {
        vx::information(QStringLiteral("Não existe consulta disponível para este Tipo de Documento!"));
    }
}

qint64 TfrmCT_Lancamento::Inteiro(const char *Campo) const
{
    // Reads the current row, so callers make sure first that the dataset is open and not empty.
    // The name must be plain Latin-1, as the field names here are.
    return cdsCT_Lancamento.fieldByName(QLatin1String(Campo))->asInteger();
}

void registerWindows_UfrmCT_Lancamento()
{
    // Ties the class to the text name under which WindowRegistry can open it, the same way the
    // document windows are opened above.
    vx::registerWindow<TfrmCT_Lancamento>(QStringLiteral("TfrmCT_Lancamento"));
}
