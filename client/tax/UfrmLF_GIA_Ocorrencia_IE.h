#pragma once
// The state registrations of one occurrence of a GIA period: "GIA Eletrônica - Ocorrências IEs"
// (a registration and its value), "... IE Substituto" and "... IE Substituído" (a registration,
// an invoice and its value). The three windows differ only in their table and columns.

#include "client/tax/Janela_GIA.h"

class QComboBox;

// What the three share: the occurrence's key, the kind of ICMS shown in a disabled combo, and
// the registration (and invoice) the opener had selected.
class TfrmLF_GIA_Ocorrencia_Inscricoes : public TfrmLF_GIA_Detalhe_Padrao {
public:
    int Codigo_SubItem = 0;
    int Apuracao_ICMS_Propria_ou_ST = 0;
    int Numero_Nota_Fiscal_Selecionada = 0;
    // The registration selected by the opener; each window names it as its own public field.
    QString Inscricao_Estadual_Selecionada_;

    vx::ClientDataSet Tabela;
    QComboBox *cbApuracao_ICMS_Propria_ou_ST = nullptr;

    void FormShow() override;

protected:
    struct Membro {
        // Selecao: the table's select without its condition ("Select * From T").
        const char *Objeto, *Titulo, *Tabela, *Selecao, *Inscricao, *Rotulo_Inscricao, *Valor, *Rotulo_Valor, *Selecionada;
        bool Com_Nota_Fiscal;
    };
    TfrmLF_GIA_Ocorrencia_Inscricoes(QWidget *owner, const Membro &membro);
    void Registro_Mudou() override;

private:
    Membro membro_;
    QString Condicao() const;
};

class TfrmLF_GIA_Ocorrencia_IE : public TfrmLF_GIA_Ocorrencia_Inscricoes {
public:
    explicit TfrmLF_GIA_Ocorrencia_IE(QWidget *owner = nullptr);
    QString &Inscricao_Estadual_Selecionada = Inscricao_Estadual_Selecionada_;
};

class TfrmLF_GIA_Ocorrencia_IE_Substituto : public TfrmLF_GIA_Ocorrencia_Inscricoes {
public:
    explicit TfrmLF_GIA_Ocorrencia_IE_Substituto(QWidget *owner = nullptr);
    QString &Inscricao_Estadual_Substituto_Selecionada = Inscricao_Estadual_Selecionada_;
};

class TfrmLF_GIA_Ocorrencia_IE_Substituido : public TfrmLF_GIA_Ocorrencia_Inscricoes {
public:
    explicit TfrmLF_GIA_Ocorrencia_IE_Substituido(QWidget *owner = nullptr);
    QString &Inscricao_Estadual_Substituido_Selecionada = Inscricao_Estadual_Selecionada_;
};
