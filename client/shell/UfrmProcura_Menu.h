#pragma once
// Picker of the main menu's items (CA_Menu) by code, name or description.

#include "client/shell/UfrmProcura_Comportamento.h"

class TfrmProcura_Menu : public TfrmProcura_Cadastro {
public:
    explicit TfrmProcura_Menu(QWidget *owner = nullptr);
    int ID_Menu = 0;

protected:
    void Definir_Resultado(int chave) override { ID_Menu = chave; }
};
