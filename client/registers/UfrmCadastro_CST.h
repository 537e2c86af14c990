#pragma once
// The base of the tax situation code registers that choose their type or group through a
// picker ("..." button): the button is enabled by include and alter and disabled once the
// window leaves editing (confirm, cancel, delete); the descriptions of the picked values are
// shown after every scroll and after a cancel. Also the "Entrada"/"Saída" choice of the
// registers whose codes belong to entries or exits.

#include "client/shell/UfrmCadastroPadrao.h"

#include <QString>

class QComboBox;
class QPushButton;

class TfrmCadastro_CST : public TfrmPadraoCadastro {
public:
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;

protected:
    using TfrmPadraoCadastro::TfrmPadraoCadastro;

    // The picker button and the choice (when the register has one), made by the descendant.
    QPushButton *Botao_Arvore = nullptr;
    QComboBox *cbEntrada_ou_Saida = nullptr;

    // A "Entrada"/"Saída" choice writing "E"/"S" into the field Entrada_ou_Saida.
    QComboBox *Escolha_Entrada_Saida(vx::FieldForm &form);
    // Shows the record's descriptions (and its choice). Bind it to the main dataset's scroll
    // with Mostrar_ao_Navegar().
    virtual void Mostrar_Descricoes();
    void Mostrar_ao_Navegar(vx::ClientDataSet &Tabela);

private:
    void Habilitar_Arvore();
};
