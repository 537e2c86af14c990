#pragma once
// The book summaries by state (TrptLF_Resumo_por_Estado), by ICMS rate (TrptLF_Resumo_por_Aliquota)
// and by state and CFOP (TrptLF_Resumo_por_Estado_e_CFOP): the rows of the select, each with its
// amount lines, and the sum of every amount over the report.

#include "client/tax/Listagem_Livro_Fiscal.h"
#include "client/tax/Resumos_Livro_Fiscal.h"

class Resumo_Livro_Fiscal : public Listagem_Livro_Fiscal {
public:
    Resumo_Livro_Fiscal(QWidget *owner, Tipo_Resumo Tipo);
    const Tipo_Resumo Tipo;
};

class TrptLF_Resumo_por_Estado : public Resumo_Livro_Fiscal {
public:
    explicit TrptLF_Resumo_por_Estado(QWidget *owner = nullptr) : Resumo_Livro_Fiscal(owner, Tipo_Resumo::Estado) {}
};

class TrptLF_Resumo_por_Aliquota : public Resumo_Livro_Fiscal {
public:
    explicit TrptLF_Resumo_por_Aliquota(QWidget *owner = nullptr) : Resumo_Livro_Fiscal(owner, Tipo_Resumo::Aliquota) {}
};

class TrptLF_Resumo_por_Estado_e_CFOP : public Resumo_Livro_Fiscal {
public:
    explicit TrptLF_Resumo_por_Estado_e_CFOP(QWidget *owner = nullptr) : Resumo_Livro_Fiscal(owner, Tipo_Resumo::Estado_e_CFOP) {}
};
