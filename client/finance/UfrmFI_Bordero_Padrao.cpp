/*
 * Runs the batch window's commands over two lists owned by the derived window, which hands them in
 * through Ligar_Listas before Ligar_Eventos_da_Lista hooks the batch list's events. The insert,
 * edit, confirm and cancel handlers let TfrmPadraoCadastro do its step and then show the batch
 * again through Exibir_Bordero. The checks read the current row through Inteiro, so a null number
 * or status reaches them as 0.
 */
#include "client/finance/UfrmFI_Bordero_Padrao.h"

#include "client/finance/Bordero_Comum.h"

#include "domain/Codes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"

#include <QToolButton>

namespace {

namespace Status = vx::domain::Status_Bordero;
namespace Status_Avulsa = vx::domain::Status_Bordero_Instr_Avulsa;

// Both kinds of batch go through the same statuses under the same codes.
static_assert(Status::Aguardando_Envio == Status_Avulsa::Aguardando_Envio && Status::Remetido == Status_Avulsa::Remetido &&
              Status::Cancelado == Status_Avulsa::Cancelado);

} // namespace

// Only the pointers are kept, so both names must outlive the window, as string literals do.
TfrmFI_Bordero_Padrao::TfrmFI_Bordero_Padrao(QWidget *owner, const char *Chave, const char *Campo_Status)
    : TfrmPadraoCadastro(owner), Chave_(Chave), Campo_Status_(Campo_Status)
{
}

TfrmFI_Bordero_Padrao::~TfrmFI_Bordero_Padrao() = default;

// The addresses are kept without ownership and used later with no null test, so this must come
// before any command, check or event.
void TfrmFI_Bordero_Padrao::Ligar_Listas(vx::ClientDataSet &Bordero, vx::ClientDataSet &Itens)
{
    Bordero_ = &Bordero;
    Itens_ = &Itens;
}

void TfrmFI_Bordero_Padrao::Ligar_Eventos_da_Lista()
{
    // The column name is captured by value as a QString, so this handler does not depend on the
    // window; the two below capture it.
    Bordero_->afterInsert = [campo = QString::fromLatin1(Campo_Status_)](vx::ClientDataSet &cds) { Carimbar_Novo_Bordero(cds, campo); };
    Bordero_->afterScroll = [this](vx::ClientDataSet &) { Exibir_Bordero(); };
    Bordero_->afterOpen = [this](vx::ClientDataSet &) { Exibir_Bordero(); };
}

void TfrmFI_Bordero_Padrao::Exibir_Bordero()
{
    if (exibindo_)
        return;
    exibindo_ = true;
    // The destructor clears the flag even when Mostrar_Bordero throws; left set, it would block
    // every later display.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{exibindo_};
    Mostrar_Bordero();
}

void TfrmFI_Bordero_Padrao::Mostrar_Capa()
{
    Mostrar_Movimentos(Inteiro("ID_Movimento_Gerado") != 0, Inteiro("ID_Movimento_Cancelamento") != 0);
    // The controls follow the list's state at this moment, so a change of state shows only after
    // another display.
    const bool inserindo = Bordero_->state() == vx::DataSetState::Insert;
    btnProcura_Conta->setEnabled(inserindo);
    dblkpEspecie_Titulo->setEnabled(inserindo);
}

void TfrmFI_Bordero_Padrao::Refresh_FI_Bordero(bool Ir_para_o_Ultimo_Registro)
{
    Reabrir_no_Mesmo_Registro(QString::fromLatin1(Chave_), Ir_para_o_Ultimo_Registro);
    Exibir_Bordero();
}

void TfrmFI_Bordero_Padrao::Recarregar_com_Filtro(const QString &Filtro)
{
    Recarregar_com_Procura(*this, Filtro, QString::fromLatin1(Chave_));
    Exibir_Bordero();
}

void TfrmFI_Bordero_Padrao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The inherited step may end without an open edit, and then there is nothing to show or focus.
    if (!Editando())
        return;
    Exibir_Bordero();
    dblkpEspecie_Titulo->setFocus();
}

void TfrmFI_Bordero_Padrao::btnAlterarClick()
{
    if (Registro_Atual() && Com_Itens()) {
        vx::information(QStringLiteral("Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    Exibir_Bordero();
}

void TfrmFI_Bordero_Padrao::btnconfirmarClick()
{
    // Read before the inherited confirmation, because saving ends the insert state. A new batch
    // then reloads to the last record, an edited one to its own.
    const bool novo = Bordero_->state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK)
        Refresh_FI_Bordero(novo);
}

void TfrmFI_Bordero_Padrao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Exibir_Bordero();
}

void TfrmFI_Bordero_Padrao::btnExcluirClick()
{
    if (!Registro_Atual() || Editando())
        return;
    if (vx::confirm(QStringLiteral("Deseja Excluir este Registro?")))
        Excluir_Bordero();
}

bool TfrmFI_Bordero_Padrao::Titulos_Podem_Ser_Incluidos()
{
    // A batch not yet numbered reads as 0 and is turned away without a message.
    if (Numero() <= 0)
        return false;
    if (Editando()) {
        vx::information(QStringLiteral("A capa do Borderô não pode estar em edição para que seja efetuada a inclusão de novos títulos!"));
        return false;
    }
    return Aguardando_Envio(QStringLiteral("Borderô em status que impede a inclusão de novos títulos!"));
}

bool TfrmFI_Bordero_Padrao::Aguardando_Remessa()
{
    if (!Registro_Atual())
        return false;
    return Aguardando_Envio(QStringLiteral("Não é permitida a emissão de Borderôs que não estejam aguardando envio!"));
}

bool TfrmFI_Bordero_Padrao::Escolher_Arquivo_de_Remessa()
{
    Nome_Sugerido_Arquivo_Remessa = Sugere_Nome_Arquivo_Remessa();
    // Trimming serves the test alone: a name of blanks is refused, while an accepted path keeps
    // its exact text.
    if (Nome_Sugerido_Arquivo_Remessa.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Nome do Arquivo Inválido"));
        return false;
    }
    return true;
}

bool TfrmFI_Bordero_Padrao::Aguardando_Envio(const QString &Recusa) const
{
    // One constant serves both kinds of batch because the static_assert above holds their codes
    // equal.
    if (Status_do_Bordero() == Status::Aguardando_Envio)
        return true;
    vx::information(Recusa);
    return false;
}

std::optional<QString> TfrmFI_Bordero_Padrao::Motivo_do_Cancelamento_do_Bordero()
{
    if (!Registro_Atual())
        return std::nullopt;
    // The account check goes in as a function, so it costs nothing unless Motivo_do_Cancelamento
    // calls it.
    return Motivo_do_Cancelamento(Status_do_Bordero(), [this] { return Verificar_Titulos_Fora_do_Banco(); });
}

void TfrmFI_Bordero_Padrao::btnCancelamento_DetalhesClick()
{
    if (Status_do_Bordero() == Status::Cancelado)
        Mostrar_Cancelamento_do_Bordero(this, *Bordero_, Numero());
}

qint64 TfrmFI_Bordero_Padrao::Inteiro(const char *Campo) const
{
    return Inteiro_do_Bordero(*Bordero_, Campo);
}

bool TfrmFI_Bordero_Padrao::Registro_Atual() const
{
    return Bordero_Atual(*Bordero_);
}

int TfrmFI_Bordero_Padrao::Status_do_Bordero() const
{
    return int(Inteiro(Campo_Status_));
}

qint64 TfrmFI_Bordero_Padrao::Numero() const
{
    return Inteiro(Chave_);
}

bool TfrmFI_Bordero_Padrao::Com_Itens() const
{
    // A closed title list counts as having no titles, so btnAlterarClick lets the edit through in
    // that case.
    return Itens_->active() && !Itens_->isEmpty();
}
