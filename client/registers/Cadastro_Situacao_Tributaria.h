#pragma once
// The base of the fiscal profile registers that carry the tax situation block in a state and
// an interstate set (sales destinations, purchase origins): the block's "..." buttons enabled
// from include or alter until confirm, cancel or delete, the record's descriptions shown after
// every scroll and cancel, and the confirm stopped naming the first element of the block that
// is missing.

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include <memory>

class TfrmCadastro_Situacao_Tributaria : public TfrmPadraoCadastro {
public:
    std::unique_ptr<TSituacao_Tributaria> Estadual;
    std::unique_ptr<TSituacao_Tributaria> Interestadual;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;

    // The message naming the first missing element of the block, in the order the confirm
    // checks them; empty when the block is complete.
    QString Verificar_Situacao_Tributaria() const;

protected:
    explicit TfrmCadastro_Situacao_Tributaria(QWidget *owner = nullptr);
    // Lays out both sets, side by side, through layout; the main dataset (Formulario's) must be
    // bound already. The interstate taxation types are Interest_ID_Tipo_Trib_IPI/_ICMS.
    void Criar_Situacao_Tributaria(vx::FormBuilder layout);
    void Habilitar_Situacao_Tributaria(bool Habilitar);
};
