#pragma once
// The code registers of the bank files: banks, batch and return statuses, layout record kinds,
// species and contents, instruction kinds, the instructions and a company's float rules. Each is
// a member of the code-register family; a new row whose typed code exists is refused with the
// register's own message before it is sent (the bank register also drops the pending insert).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

namespace vx {
class DBComboBox;
}

class TfrmFI_Banco : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Banco(QWidget *owner = nullptr);

    vx::DBComboBox *cboDisponivel = nullptr; // read-only: a new bank is available
};

// A register of a typed code and its description, made from its class's row.
class TfrmFI_Codigo_e_Descricao : public TfrmCE_Cadastro_Codigo {
protected:
    TfrmFI_Codigo_e_Descricao(QWidget *owner, const char *Classe);
};

class TfrmFI_Status_Bordero : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Status_Bordero(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Status_Bordero") {}
};

class TfrmFI_Tipo_Layout : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Tipo_Layout(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Tipo_Layout") {}
};

class TfrmFI_Especie_Banco_Layout : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Especie_Banco_Layout(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Especie_Banco_Layout") {}
};

class TfrmFI_Layout_Conteudo : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Layout_Conteudo(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Layout_Conteudo") {}
};

class TfrmFI_Tipo_Instrucao_Bancario : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Tipo_Instrucao_Bancario(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Tipo_Instrucao_Bancario") {}
};

class TfrmFI_Status_Retorno_Bordero : public TfrmFI_Codigo_e_Descricao {
public:
    explicit TfrmFI_Status_Retorno_Bordero(QWidget *owner = nullptr) : TfrmFI_Codigo_e_Descricao(owner, "TfrmFI_Status_Retorno_Bordero") {}
};

class TfrmFI_Instrucao_Bancaria : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Instrucao_Bancaria(QWidget *owner = nullptr);
};

// The current company's float rules, numbered here as its highest rule plus one.
class TfrmFI_Floating : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Floating(QWidget *owner = nullptr);
};
