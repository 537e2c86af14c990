/*
 * Keeps one settings row per company on a record form. The constructor declares the fields, hooks
 * the dataset events and only then opens the row of the company in use. The row stores just the id
 * of the person responsible for cancellations. Mostrar_Responsavel looks the name up separately
 * after an open, a scroll or a new choice, so the name box never takes part in saving.
 */
#include "client/invoicing/UfrmFA_Parametro.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The approvers' group the cancellation responsible is picked from.
const int Grupo_Resp_Cancelamento_NF = 4;

} // namespace

TfrmFA_Parametro::TfrmFA_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros para o Módulo de Faturamento"));
    auto form = Formulario(cdsFA_Parametro);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Endereco_Rede_Impr_NF", "Endereço de Rede da Impressora de Notas Fiscais", vx::FieldType::String, 100})->setMinimumWidth(420);
    auto responsavel = form.row();
    vx::DBEdit *id = responsavel.edit(
        {"ID_Resp_Cancelamento_NF_Fat", "Entidade Responsável pelo Cancelamento de Notas Fiscais", vx::FieldType::Integer, 0});
    id->setReadOnly(true); // only the search gives it
    id->setMaximumWidth(80);
    btnProcura_Resp_Cancelamento = responsavel.layout().button(QStringLiteral("btnProcura_Resp_Cancelamento"), QStringLiteral("..."),
                                                               [this] { btnProcura_Resp_CancelamentoClick(); });
    btnProcura_Resp_Cancelamento->setAccessibleName(QStringLiteral("Procurar Responsável"));
    btnProcura_Resp_Cancelamento->setMaximumWidth(30);
    edtDescricao_Entidade = responsavel.layout().add(QStringLiteral("edtDescricao_Entidade"), new QLineEdit, QStringLiteral("Nome do Responsável"));
    edtDescricao_Entidade->setReadOnly(true);
    form.edit({"Qtde_Max_de_Linhas_por_NF", "Qtde Máx. Linhas por Notas Fiscal", vx::FieldType::Integer, 0})->setMaximumWidth(80);
    vx::Field *perc = form.field({"Perc_Insumos_Serv_Beneficiamento", "Percentual de Insumos no Serviço de Beneficiamento", vx::FieldType::BCD, 5});
    perc->setPrecision(5, 2);
    perc->setDisplayFormat(QStringLiteral("0.00"));
    form.calc(perc)->setMaximumWidth(100);
    form.stretch();

    // ID_Empresa is required but hidden, so the user could not fill it in: a new row takes it from
    // the company in use, the same one the select below filters by.
    cdsFA_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // The name is no column of the dataset, so it is read again whenever the current row changes.
    // Both hooks are set before Abrir_Cadastro, so that they are in place for the first open.
    cdsFA_Parametro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Responsavel(); };
    cdsFA_Parametro.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Responsavel(); };
    Tabela_Padrao().setColumnLabels({{"Efetuar_Carregamento_por_Palm", "Carregamento por Palm"}, {"NFE_Horas_Prazo_Cancelamento", "Prazo de Cancelamento da NF-e (horas)"}, {"NFE_Path_Arquivos_XML", "Pasta dos Arquivos XML da NF-e"}, {"Responsaveis_Depto_Financeiro", "Responsáveis do Depto. Financeiro"}});
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Parametro"),
                   QStringLiteral("Select * From FA_Parametro Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmFA_Parametro::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // The search button goes the opposite way to Yesno: it is enabled only when Yesno is false.
    btnProcura_Resp_Cancelamento->setEnabled(!Yesno);
}

void TfrmFA_Parametro::btnProcura_Resp_CancelamentoClick()
{
    // The button state alone is not relied on: outside editing the click ends before the search
    // opens.
    if (!Editando())
        return;
    const int responsavel = Procurar_Responsavel(this, Grupo_Resp_Cancelamento_NF).ID;
    // An id of zero or less counts as no choice, and the responsible already in the row stays.
    if (responsavel <= 0)
        return;
    cdsFA_Parametro.fieldByName(QStringLiteral("ID_Resp_Cancelamento_NF_Fat"))->setAsInteger(responsavel);
    // Writing the field is not one of the hooked events, so the name is refreshed here.
    Mostrar_Responsavel();
}

void TfrmFA_Parametro::Mostrar_Responsavel()
{
    const bool linha = cdsFA_Parametro.active() && !cdsFA_Parametro.isEmpty();
    // With the dataset closed or empty no field is read, and the name box is simply cleared.
    const vx::Field *id = linha ? cdsFA_Parametro.fieldByName(QStringLiteral("ID_Resp_Cancelamento_NF_Fat")) : nullptr;
    QString nome;
    if (id && !id->isNull()) {
        try {
            nome = Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                               + vx::sqlNumber(id->asInteger()));
        } catch (const std::exception &) {
            nome.clear(); // the name is only shown: a failed read leaves it blank
        }
    }
    edtDescricao_Entidade->setText(nome.trimmed());
}

void registerWindows_UfrmFA_Parametro()
{
    vx::registerWindow<TfrmFA_Parametro>(QStringLiteral("TfrmFA_Parametro"));
}
