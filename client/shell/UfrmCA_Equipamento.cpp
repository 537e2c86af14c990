/*
 * Runs the workstation register on the standard register window and keeps a panel of read-only
 * boxes in step with the current row. The constructor builds the controls and hooks the dataset
 * events before it opens the table, so the opening already fills the panel.
 * Mostrar_Dados_Equipamento copies the row into the boxes, formats the two sizes and has the host
 * name checked against the service tag. The toolbar methods wrap those of the base class and
 * switch two choice boxes on for an edit and off after it.
 */
#include "client/shell/UfrmCA_Equipamento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPalette>

// ---------------------------------------------------------------- shared with the local data window

void TDados_Equipamento_Caixas::Criar(vx::FormBuilder &grupo)
{
    // The boxes are plain line edits with no tie to a dataset: their text is set by code. Criar
    // has to run before Colorir_HostName or any filling of the boxes, because the pointers are
    // used without a check.
    auto caixa = [&grupo](const QString &legenda, const QString &nome) {
        QLineEdit *e = grupo.field(legenda, nome, new QLineEdit);
        e->setReadOnly(true);
        return e;
    };
    edtHostName = caixa(QStringLiteral("HostName"), QStringLiteral("edtHostName"));
    edtService_Tag = caixa(QStringLiteral("Service Tag"), QStringLiteral("edtService_Tag"));
    edtProcessador = caixa(QStringLiteral("Processador"), QStringLiteral("edtProcessador"));
    edtMemoria_Disponivel = caixa(QStringLiteral("Memoria Disponivel"), QStringLiteral("edtMemoria_Disponivel"));
    edtTamanho_HD = caixa(QStringLiteral("Tamanho HD"), QStringLiteral("edtTamanho_HD"));
    edtSistema_Operacional = caixa(QStringLiteral("Sistema Operacional"), QStringLiteral("edtSistema_Operacional"));
    edtArquitetura_Sistema = caixa(QStringLiteral("Arquitetura Sistema"), QStringLiteral("edtArquitetura_Sistema"));
    edtServicePack = caixa(QStringLiteral("ServicePack"), QStringLiteral("edtServicePack"));
    edtUsuario_Dominio = caixa(QStringLiteral("Usuario Dominio"), QStringLiteral("edtUsuario_Dominio"));
    edtDominio = caixa(QStringLiteral("Dominio"), QStringLiteral("edtDominio"));
    edtEndereco_IP = caixa(QStringLiteral("Endereco IP"), QStringLiteral("edtEndereco_IP"));
    edtMacAddress = caixa(QStringLiteral("MacAddress"), QStringLiteral("edtMacAddress"));
    edtModelo = caixa(QStringLiteral("Modelo"), QStringLiteral("edtModelo"));
}

// Judges the text now in the two boxes, so both have to be filled before the call. The same box
// serves row after row, which is why the matching case must also undo the red left by an earlier
// row.
void TDados_Equipamento_Caixas::Colorir_HostName()
{
    if (HostName_Fora_do_Padrao(edtHostName->text(), edtService_Tag->text())) {
        QPalette cores = edtHostName->palette();
        cores.setColor(QPalette::Base, QColor(Qt::red));
        edtHostName->setPalette(cores);
        return;
    }
    edtHostName->setPalette(QPalette()); // the box's own colour, that of a read-only box
    vx::applyReadOnlyLook(edtHostName);
}

// Blank input gives an empty string. Text that is not a number, such as "8 GB", comes back
// unchanged, and a number such as 16384 is written with its digits grouped in thousands; the
// pattern has no decimal places.
QString Formatar_Tamanho(const QString &valor)
{
    if (valor.trimmed().isEmpty())
        return {};
    const std::optional<vx::Decimal> numero = vx::Decimal::tryParse(valor.trimmed());
    if (!numero)
        return valor;
    return vx::formatFloat(QStringLiteral("###,###,###,###,###,###"), *numero);
}

// The expected host name is the letter M followed by the service tag, compared without regard to
// case or outer spaces: tag "abc123" accepts "MABC123" and "mabc123 ". Two empty values do not
// match, since "" differs from "M", so a row without reported data counts as outside the pattern.
bool HostName_Fora_do_Padrao(const QString &hostName, const QString &serviceTag)
{
    return hostName.trimmed().toUpper() != QStringLiteral("M") + serviceTag.trimmed().toUpper();
}

// ---------------------------------------------------------------- the register

TfrmCA_Equipamento::TfrmCA_Equipamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Equipamento"));
    setWindowTitle(QStringLiteral("Cadastro de Equipamentos"));
    Atalhos_Somente_Habilitados = true;
    // Only the binding is done here; the select depends on the current company and is given in
    // FormShow.
    cdsAF_Departamento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspAF_Departamento"));

    auto form = Formulario(cdsCA_Equipamento);
    dbedtID_Equipamento = form.edit({"ID_Equipamento", "Equipamento", vx::FieldType::String, 50, vx::Required});
    dbedtDescricao_Equipamento = form.edit({"Descricao_Equipamento", "Descrição", vx::FieldType::String, 50});
    vx::Field *disponivel = form.field({"Disponivel", "Disponível", vx::FieldType::String, 1});
    // The stored letter is returned when the text is not for display, so "Sim" and "Não" never
    // take the place of "S" and "N" in the data. Any other value, an empty one included, is
    // displayed as it is.
    disponivel->onGetText = [](const vx::Field &f, bool display) {
        const QString v = f.asString();
        if (!display)
            return v;
        return v == QStringLiteral("S") ? QStringLiteral("Sim") : v == QStringLiteral("N") ? QStringLiteral("Não") : v;
    };
    dbcbDisponivel = form.yesNo(disponivel);
    // The reported data, shown read-only in the boxes below.
    // The grid and the filter name them as the boxes do.
    const struct {
        const char *nome, *legenda;
        int tamanho;
    } textos[] = {
        {"Hostname", "HostName", 50}, {"Processador", "Processador", 50}, {"Service_Tag", "Service Tag", 50},
        {"Endereco_IP", "Endereco IP", 50}, {"Sistema_Operacional", "Sistema Operacional", 150},
        {"Arquitetura_Sistema", "Arquitetura Sistema", 15}, {"Usuario_Dominio", "Usuario Dominio", 50}, {"Dominio", "Dominio", 50},
        {"Memoria_Disponivel", "Memoria Disponivel", 0}, {"Tamanho_HD", "Tamanho HD", 0}, {"MacAddress", "MacAddress", 0},
        {"ServicePack", "ServicePack", 10},
    };
    // A size of 0 in the table stands for a memo field: Hostname becomes a string of 50
    // characters, MacAddress a memo. The names must match the ones Mostrar_Dados_Equipamento asks
    // for.
    for (const auto &t : textos)
        cdsCA_Equipamento.addField(QString::fromLatin1(t.nome), t.tamanho ? vx::FieldType::String : vx::FieldType::Memo, t.tamanho)
            ->setDisplayLabel(QString::fromLatin1(t.legenda));
    dblkpID_Departamento = form.lookup({"ID_Departamento", "Departamento", vx::FieldType::Integer, 0, vx::Required},
                                       cdsAF_Departamento, "ID_Departamento", "Descricao_Departamento");
    form.field({"Modelo_Computador", "Modelo", vx::FieldType::String, 50});
    auto grupo = form.layout().group(QStringLiteral("gbDados_Equipamento"), QStringLiteral("Dados do Equipamento"));
    Dados.Criar(grupo);
    form.stretch();
    // Has to come after the two choice boxes are made, since it uses their pointers; the window
    // starts with both disabled.
    Habilitar_Controles(false);

    // The boxes do not follow the dataset by themselves, so each event that can put other values
    // in the current row refills them. A cancelled insert, for example, brings an existing row
    // back under the boxes.
    cdsCA_Equipamento.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Dados_Equipamento(); };
    cdsCA_Equipamento.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Dados_Equipamento(); };
    cdsCA_Equipamento.afterCancel = [this](vx::ClientDataSet &) { Mostrar_Dados_Equipamento(); };
    Abrir_Cadastro("Geral", "dspCA_Equipamento", "Select * From CA_Equipamento");
}

void TfrmCA_Equipamento::FormShow()
{
    // The departments belong to one company, so the list is read again here for the company that
    // is current at the time of the call.
    Reabrir_Tabela(cdsAF_Departamento, QStringLiteral("Select ID_Departamento, Descricao_Departamento From AF_Departamento "
                                                      "Where ID_Empresa = %1 Order By Descricao_Departamento")
                                           .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    TfrmPadraoCadastro::FormShow();
}

// Switches just the two choice boxes; the edit boxes for the id and the description are not
// touched here.
void TfrmCA_Equipamento::Habilitar_Controles(bool Ativar)
{
    dbcbDisponivel->setEnabled(Ativar);
    dblkpID_Departamento->setEnabled(Ativar);
}

void TfrmCA_Equipamento::Mostrar_Dados_Equipamento()
{
    const vx::ClientDataSet &cds = cdsCA_Equipamento;
    // A closed dataset gives empty text for each box, which clears what the last row left there.
    // On an open one the result of fieldByName is used without a check, so each name passed must
    // be a field of the dataset.
    auto texto = [&cds](const char *campo) {
        return cds.active() ? cds.fieldByName(QString::fromLatin1(campo))->asString() : QString();
    };
    Dados.edtHostName->setText(texto("Hostname"));
    Dados.edtService_Tag->setText(texto("Service_Tag"));
    Dados.edtProcessador->setText(texto("Processador"));
    Dados.edtMemoria_Disponivel->setText(Formatar_Tamanho(texto("Memoria_Disponivel")));
    Dados.edtTamanho_HD->setText(Formatar_Tamanho(texto("Tamanho_HD")));
    Dados.edtSistema_Operacional->setText(texto("Sistema_Operacional"));
    Dados.edtArquitetura_Sistema->setText(texto("Arquitetura_Sistema"));
    Dados.edtServicePack->setText(texto("ServicePack"));
    Dados.edtUsuario_Dominio->setText(texto("Usuario_Dominio"));
    Dados.edtDominio->setText(texto("Dominio"));
    Dados.edtEndereco_IP->setText(texto("Endereco_IP"));
    Dados.edtMacAddress->setText(texto("MacAddress"));
    Dados.edtModelo->setText(texto("Modelo_Computador").trimmed());
    // Comes last because it reads the host name and service tag back from the boxes; earlier it
    // would judge the previous row.
    Dados.Colorir_HostName();
}

// ---- Toolbar ----

void TfrmCA_Equipamento::btnIncluirClick()
{
    // The choice boxes are enabled first, so they can already be used when the base class begins
    // the new row.
    Habilitar_Controles(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCA_Equipamento::btnAlterarClick()
{
    Habilitar_Controles(true);
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCA_Equipamento::btnconfirmarClick()
{
    // The base class has to go first, because Atualizacao_OK is read as the outcome of its save.
    // If that failed, the boxes stay enabled and the user can correct the entry and confirm again.
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK)
        Habilitar_Controles(false);
}

void TfrmCA_Equipamento::btnCancelarClick()
{
    // Unlike a confirmation, a cancel disables the boxes without looking at any result.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
}

void TfrmCA_Equipamento::btnExcluirClick()
{
    // The question comes before the base class is called, so answering no leaves the row as it
    // was.
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão deste Equipamento ?")))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

void registerWindows_UfrmCA_Equipamento()
{
    // Registers the window under its class name as text; code that asks for it by name must use
    // exactly this spelling.
    vx::registerWindow<TfrmCA_Equipamento>(QStringLiteral("TfrmCA_Equipamento"));
}
