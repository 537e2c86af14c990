#pragma once
// TrptLF_Emitentes_Destinatarios ("Lista de Emitentes/Destinatários", model P10): each third
// party of the period's entries or exits once, by name, with its CNPJ or CPF, state and
// registration.

#include "client/tax/Listagem_Livro_Fiscal.h"

class TrptLF_Emitentes_Destinatarios : public Listagem_Livro_Fiscal {
public:
    explicit TrptLF_Emitentes_Destinatarios(QWidget *owner = nullptr);
};
