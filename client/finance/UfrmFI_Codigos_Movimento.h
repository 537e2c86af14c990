#pragma once
// The registers of a movement's codes (its statuses, types and kinds of line) and of a title's
// (its species and statuses), whose ids the movement and title windows rely on. Each code is typed on a new row and kept once saved; a new row whose
// code exists is refused with the register's own message before it is sent.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmFI_Status_Movimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Status_Movimento(QWidget *owner = nullptr);
};

class TfrmFI_Tipo_Movimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Tipo_Movimento(QWidget *owner = nullptr);
};

class TfrmFI_Tipo_Movimento_Item : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Tipo_Movimento_Item(QWidget *owner = nullptr);
};

class TfrmFI_Especie_Titulo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Especie_Titulo(QWidget *owner = nullptr);
};

class TfrmFI_Status_Titulo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Status_Titulo(QWidget *owner = nullptr);
};
