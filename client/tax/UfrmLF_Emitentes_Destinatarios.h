#pragma once
// "Emitentes e Destinatários": the list kind and the period of the list printed by
// TrptLF_Emitentes_Destinatarios.

#include "client/tax/Janela_Livro_Fiscal.h"

class TfrmLF_Emitentes_Destinatarios : public Janela_Livro_Fiscal {
public:
    explicit TfrmLF_Emitentes_Destinatarios(QWidget *owner = nullptr);

    QComboBox *cbTipo_de_Listagem = nullptr; // "Emitentes" / "Destinatários"

    void btnImprimirClick() override;
};
