#pragma once
// Picker of users (CA_Entidade) by code, description or login. It reads only the columns
// it lists, never a password column.

#include "client/shell/UfrmProcura_Comportamento.h"

class TfrmProcura_Entidade : public TfrmProcura_Cadastro {
public:
    explicit TfrmProcura_Entidade(QWidget *owner = nullptr);
    int ID_Entidade = 0;

protected:
    void Definir_Resultado(int chave) override { ID_Entidade = chave; }
};
