/*
 * Edits the current company's row of quality settings on top of the standard record form. The
 * constructor builds the controls, hooks the dataset events and opens the row last.
 * Mostrar_Registro then fills the two controls that are not bound to the dataset, the folder and
 * the responsible's name, while onChange and btnconfirmarClick take the folder back to its field.
 * Navegar adjusts the buttons to browsing or editing, and confirming checks the folder before the
 * base form goes on.
 */
#include "client/quality/UfrmCQ_Parametro.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The approvers' group the responsible is picked from.
const int Grupo_Responsaveis_Qualidade = 4;

} // namespace

TfrmCQ_Parametro::TfrmCQ_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros para o Módulo de Qualidade"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsCQ_Parametro);
    // Hidden and required at once: the user cannot type the company, so onNewRecord below has to
    // supply it or a new row would lack a required value.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    auto responsavel = form.row();
    dbedtID_Resp_Mat_Sem_Certificado =
        responsavel.edit({"ID_Resp_Mat_Sem_Certificado", "Responsável Material sem Certificado", vx::FieldType::Integer, 0, vx::Required});
    dbedtID_Resp_Mat_Sem_Certificado->setReadOnly(true); // only the search gives it
    dbedtID_Resp_Mat_Sem_Certificado->setMaximumWidth(80);
    btnResp_Mat_Sem_Certificado = responsavel.layout().button(QStringLiteral("btnResp_Mat_Sem_Certificado"), QStringLiteral("..."),
                                                              [this] { btnResp_Mat_Sem_CertificadoClick(); });
    btnResp_Mat_Sem_Certificado->setAccessibleName(QStringLiteral("Procurar Responsável"));
    btnResp_Mat_Sem_Certificado->setMaximumWidth(30);
    edtNome_Resp_Mat_Sem_Certificado =
        responsavel.layout().add(QStringLiteral("edtNome_Resp_Mat_Sem_Certificado"), new QLineEdit, QStringLiteral("Nome do Responsável"));
    edtNome_Resp_Mat_Sem_Certificado->setReadOnly(true);
    // The folder is a directory field of its own; its text goes into the field as it changes.
    vx::Field *pasta = form.field({"Endereco_STM400_Cosipa", "Diretório Arquivos STM 400 Cosipa", vx::FieldType::String, 200});
    // This control knows nothing of the dataset, so its text is shown by Mostrar_Registro and
    // stored by the handler below.
    dedtEndereco_STM400_Cosipa = form.layout().field(pasta->displayLabel(), QStringLiteral("dedtEndereco_STM400_Cosipa"), new vx::DirectoryEdit);
    dedtEndereco_STM400_Cosipa->setMinimumWidth(420);
    // Mostrar_Registro also sets this text. The two tests keep such a refresh from writing to a
    // row that is not being edited, or from marking a change when the field already holds the same
    // text.
    dedtEndereco_STM400_Cosipa->onChange = [this](const QString &texto) {
        vx::Field *f = cdsCQ_Parametro.fieldByName(QStringLiteral("Endereco_STM400_Cosipa"));
        if (Editando() && f->asString() != texto)
            f->setAsString(texto);
    };
    form.edit({"Endereco_Rede_Impr_Certif", "Endereço de Rede para Impressão do Certificado", vx::FieldType::String, 100, vx::Required})
        ->setMinimumWidth(420);
    dbcbTravar_Programacao_Tol_Qualid =
        form.yesNo({"Travar_Programacao_Tol_Qualid", "Travar Aplicacao da Materia-Prima ao Produto Final", vx::FieldType::String, 1});
    dbcbTravar_Programacao_Tol_Qualid->setMaximumWidth(90);
    form.stretch();

    // With a single row per company there is nothing to move through or filter.
    for (QWidget *botao : std::initializer_list<QWidget *>{btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar})
        botao->setVisible(false);
    cdsCQ_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Both events lead to the same refresh, so the unbound controls follow the row on opening as
    // well as on a move.
    cdsCQ_Parametro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    cdsCQ_Parametro.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Tabela_Padrao().setHiddenColumns({"ID_Resp_Certif_Qualidade"}); // not shown by this window
    // Comes last because opening fires the handlers set above, and they use controls that must
    // exist by then.
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Parametro"),
                   QStringLiteral("Select * From CQ_Parametro Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

// Checks only the form of the text, not whether the folder exists. Empty is accepted, so the
// folder is optional. In "C:\STM\*.TXT" the asterisk is at 7, with "\" at 6, "." at 8 and the
// extension from 9 on, so it passes. "*.TXT" is refused for having no folder, and "C:\STM" for
// having no asterisk.
QString TfrmCQ_Parametro::Validar_Diretorio_Arquivos(const QString &Texto)
{
    const QString texto = Texto.trimmed().toUpper();
    if (texto.isEmpty())
        return {};
    const qsizetype asterisco = texto.indexOf(QLatin1Char('*'));
    if (asterisco < 0)
        return QStringLiteral("Deve indicar uma Extensão para os Arquivos de Leitura.");
    if (asterisco == 0)
        return QStringLiteral("Deve indicar uma Diretório para os Arquivos de Leitura.");
    // The test for a final asterisk has to stay first, as it stops the later read of the next
    // character from passing the end. "C:\STM*.TXT" fails because "M" comes before the asterisk;
    // "C:\STM\*." fails because its size is 9 and 7+2 leaves no room for an extension.
    const QChar antes = texto.at(asterisco - 1);
    if (asterisco == texto.size() - 1 || (antes != QLatin1Char('\\') && antes != QLatin1Char('/'))
        || texto.at(asterisco + 1) != QLatin1Char('.') || asterisco + 2 >= texto.size())
        return QStringLiteral("Extensão Inválida para os Arquivos de Leitura.");
    return {};
}

// Include only while the company has no row; delete never; the three choices while editing.
void TfrmCQ_Parametro::Navegar(bool Yesno)
{
    // Yesno is true while browsing and false while editing. The base goes first so that the states
    // set below are the ones that remain.
    TfrmPadraoCadastro::Navegar(Yesno);
    btnIncluir->setEnabled(Yesno && cdsCQ_Parametro.active() && cdsCQ_Parametro.recordCount() == 0);
    btnExcluir->setEnabled(false);
    btnResp_Mat_Sem_Certificado->setEnabled(!Yesno);
    dedtEndereco_STM400_Cosipa->setReadOnly(Yesno);
    dbcbTravar_Programacao_Tol_Qualid->setEnabled(!Yesno);
}

void TfrmCQ_Parametro::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (cdsCQ_Parametro.active())
        cdsCQ_Parametro.first();
}

void TfrmCQ_Parametro::FormKeyDown(QKeyEvent &Key)
{
    // The key is noted before the base handles it, but Editando() is asked afterwards, so an Enter
    // or Escape that has just ended an edit also brings the form back to the first row.
    const bool voltar = Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter || Key.key() == Qt::Key_Escape;
    TfrmPadraoCadastro::FormKeyDown(Key);
    if (voltar && !Editando() && cdsCQ_Parametro.active())
        cdsCQ_Parametro.first();
}

void TfrmCQ_Parametro::btnIncluirClick()
{
    // The method can be called without the button, so the state set by Navegar is tested again;
    // this keeps a company that has its row from getting a second one.
    if (!btnIncluir->isEnabled())
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        btnResp_Mat_Sem_Certificado->setFocus();
}

void TfrmCQ_Parametro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The base may not have entered the edit, hence the test. Focus goes to the search button
    // because the code beside it is read-only.
    if (Editando())
        btnResp_Mat_Sem_Certificado->setFocus();
}

void TfrmCQ_Parametro::btnExcluirClick()
{
    // The company's parameters are never deleted.
}

void TfrmCQ_Parametro::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    vx::Field *pasta = cdsCQ_Parametro.fieldByName(QStringLiteral("Endereco_STM400_Cosipa"));
    const QString texto = dedtEndereco_STM400_Cosipa->text();
    // Copies the folder once more, so that the field matches what is on screen even if onChange
    // did not bring the last text. The comparison avoids marking a change where there is none.
    if (pasta->asString() != texto)
        pasta->setAsString(texto);
    // A refused folder returns before the base confirms, so the row stays in edit with the text as
    // typed, ready to be corrected.
    if (const QString recusa = Validar_Diretorio_Arquivos(texto); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmCQ_Parametro::btnResp_Mat_Sem_CertificadoClick()
{
    if (!Editando())
        return;
    // An ID of zero or less counts as no choice and leaves the current responsible as it was.
    const int responsavel = Procurar_Responsavel(this, Grupo_Responsaveis_Qualidade).ID;
    if (responsavel <= 0)
        return;
    cdsCQ_Parametro.fieldByName(QStringLiteral("ID_Resp_Mat_Sem_Certificado"))->setAsInteger(responsavel);
    // Setting a field does not move the row, so afterScroll will not run and the name has to be
    // refreshed here.
    Mostrar_Registro();
}

// Also runs with the dataset closed or empty; both controls are then blanked, so nothing of an
// earlier row stays on screen.
void TfrmCQ_Parametro::Mostrar_Registro()
{
    const bool linha = cdsCQ_Parametro.active() && !cdsCQ_Parametro.isEmpty();
    dedtEndereco_STM400_Cosipa->setText(linha ? cdsCQ_Parametro.fieldByName(QStringLiteral("Endereco_STM400_Cosipa"))->asString() : QString());
    const vx::Field *id = linha ? cdsCQ_Parametro.fieldByName(QStringLiteral("ID_Resp_Mat_Sem_Certificado")) : nullptr;
    QString nome;
    // Without a code there is no name to look up, and the query is skipped.
    if (id && !id->isNull()) {
        try {
            nome = Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                               + vx::sqlNumber(id->asInteger()));
        } catch (const std::exception &) {
            nome.clear(); // the name is only shown: a failed read leaves it blank
        }
    }
    edtNome_Resp_Mat_Sem_Certificado->setText(nome.trimmed());
}

void registerWindows_UfrmCQ_Parametro()
{
    vx::registerWindow<TfrmCQ_Parametro>(QStringLiteral("TfrmCQ_Parametro"));
}
