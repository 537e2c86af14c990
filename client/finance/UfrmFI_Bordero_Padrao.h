#pragma once
// The base of the remittance batch window and the loose-instruction batch window: what they do
// alike over their batch list. The row display, run once at a time; the reload after a change or
// a search; the header's insertion, edit (refused once the batch has titles), confirmation, cancel
// and deletion; the checks before titles are added; the questions before a remittance and the
// bank file's name; the questions before a cancellation and its details. Each window gives its
// lists and its key and status columns, and keeps its own display, commands and messages.

#include "client/finance/Arquivo_de_Remessa.h"
#include "client/finance/Quadros_do_Bordero.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include <QString>

#include <optional>

namespace vx {
class ClientDataSet;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Bordero_Padrao : public TfrmPadraoCadastro, public TQuadros_do_Bordero {
public:
    ~TfrmFI_Bordero_Padrao() override;

    // The path of the file of the last remittance or regeneration, handed to the generator.
    QString Nome_Sugerido_Arquivo_Remessa;
    // The save dialog of the file name; it keeps the name it last confirmed in this window.
    TSugestao_Arquivo_Remessa sdNome_Sugerido_Arquivo_Remessa;

    // The batch's title species, chosen on insertion.
    vx::DBLookupComboBox *dblkpEspecie_Titulo = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    // Confirmed, then Excluir_Bordero.
    void btnExcluirClick() override;
    // The cancellation details of a cancelled batch.
    void btnCancelamento_DetalhesClick();

    // Whether any title of the batch has left its account since it was remitted.
    virtual bool Verificar_Titulos_Fora_do_Banco() = 0;
    // The file name through the save dialog, from the window's layout: the path confirmed, or empty.
    virtual QString Sugere_Nome_Arquivo_Remessa() = 0;

    // The list read again, on the same batch or on the last one, and the batch shown.
    void Refresh_FI_Bordero(bool Ir_para_o_Ultimo_Registro);

protected:
    // Chave and Campo_Status: the batch list's key and status columns.
    TfrmFI_Bordero_Padrao(QWidget *owner, const char *Chave, const char *Campo_Status);

    // The window's lists, given once they exist (in the window's constructor).
    void Ligar_Listas(vx::ClientDataSet &Bordero, vx::ClientDataSet &Itens);
    // The batch list's events, once the controls exist: a new batch stamped, the batch shown on
    // each move and opening.
    void Ligar_Eventos_da_Lista();

    // The window's own display of the current batch.
    virtual void Mostrar_Bordero() = 0;
    // Mostrar_Bordero, not again while it runs (it reopens the titles, which scrolls).
    void Exibir_Bordero();
    // What every batch window shows of its header: the movements (each only when filled), and
    // the account and the title species open only on insertion.
    void Mostrar_Capa();
    // The window's command deleting the current batch.
    virtual void Excluir_Bordero() = 0;
    // Whether titles may be added to the current batch: a saved one, its header not being
    // edited, awaiting sending; false, with the reason shown, otherwise.
    bool Titulos_Podem_Ser_Incluidos();
    // Whether the current batch awaits sending; false, with Recusa shown, otherwise.
    bool Aguardando_Envio(const QString &Recusa) const;
    // Whether the current batch may be remitted: one awaiting sending; false, with the refusal
    // shown, otherwise.
    bool Aguardando_Remessa();
    // Nome_Sugerido_Arquivo_Remessa through the save dialog; false, with the refusal shown, when
    // no name was given.
    bool Escolher_Arquivo_de_Remessa();
    // The reason of the current batch's cancellation (Motivo_do_Cancelamento), or nullopt.
    std::optional<QString> Motivo_do_Cancelamento_do_Bordero();
    // The list reloaded with the search's select (Recarregar_com_Procura), and the batch shown.
    void Recarregar_com_Filtro(const QString &Filtro);

    // An integer column of the current batch (0 when null or when there is none), whether there
    // is one (a new one being inserted counts), its status, its number, whether it has titles.
    qint64 Inteiro(const char *Campo) const;
    bool Registro_Atual() const;
    int Status_do_Bordero() const;
    qint64 Numero() const;
    bool Com_Itens() const;

    vx::ClientDataSet *Bordero_ = nullptr;
    vx::ClientDataSet *Itens_ = nullptr;
    const char *const Chave_;
    const char *const Campo_Status_;

private:
    bool exibindo_ = false;
};
