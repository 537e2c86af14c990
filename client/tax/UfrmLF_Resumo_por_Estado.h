#pragma once
// The filter windows of the summaries by state, by rate (both with the document type and the
// starting page) and by state and CFOP (the period only, entries and exits together).

#include "client/tax/Janela_Livro_Fiscal.h"
#include "client/tax/Resumos_Livro_Fiscal.h"

class Janela_Resumo_Livro_Fiscal : public Janela_Livro_Fiscal {
public:
    Janela_Resumo_Livro_Fiscal(QWidget *owner, Tipo_Resumo Tipo);

    QComboBox *cbTipo_de_Documento = nullptr; // "Entrada" / "Saída"

    void btnImprimirClick() override;

private:
    Tipo_Resumo tipo_;
};

class TfrmLF_Resumo_por_Estado : public Janela_Resumo_Livro_Fiscal {
public:
    explicit TfrmLF_Resumo_por_Estado(QWidget *owner = nullptr) : Janela_Resumo_Livro_Fiscal(owner, Tipo_Resumo::Estado) {}
};

class TfrmLF_Resumo_por_Aliquota : public Janela_Resumo_Livro_Fiscal {
public:
    explicit TfrmLF_Resumo_por_Aliquota(QWidget *owner = nullptr) : Janela_Resumo_Livro_Fiscal(owner, Tipo_Resumo::Aliquota) {}
};

class TfrmLF_Resumo_por_Estado_e_CFOP : public Janela_Resumo_Livro_Fiscal {
public:
    explicit TfrmLF_Resumo_por_Estado_e_CFOP(QWidget *owner = nullptr) : Janela_Resumo_Livro_Fiscal(owner, Tipo_Resumo::Estado_e_CFOP) {}
};
