#pragma once
// The invoice of a company without NF-e printed on continuous pre-printed forms through a
// printer port: every field placed by line and column of the form (impact printer codes, or
// PCL for another company's laser printer), one form page per invoice.
//
//   TRptImpressao_de_Nota_Fiscal impressao(owner);
//   impressao.ID_Nota_Fiscal = …; impressao.ID_Serie = …; impressao.ID_Entrada_Saida = …;
//   impressao.Constante_Impressao = …; impressao.PI15 = …; impressao.PI20E = …;
//   impressao.Execute();
//
// Registered as the runner "TRptImpressao_de_Nota_Fiscal", which takes these fields from the
// opener's properties of the same names.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

class TRptImpressao_de_Nota_Fiscal {
public:
    explicit TRptImpressao_de_Nota_Fiscal(QWidget *owner = nullptr);

    // ---- Public fields, set by the caller ----
    int ID_Nota_Fiscal = 0;
    int ID_Serie = 0;
    int ID_Entrada_Saida = 0;
    QString Constante_Impressao; // back to the normal pitch
    QString PI15;                // condensed pitch
    QString PI20E;               // large pitch of the stub's number and request
    bool Impressao_51 = false;   // PCL printer: other set-up, the stub texts left out

    // Asks, reads the invoice, checks that it fits the form and prints it; every failure
    // ends in one message (the caller then asks whether the invoice printed).
    void Execute();

    // One text of the form: written after a carriage return, the line feeds down to Linha and
    // Coluna blanks.
    struct Texto_Posicionado {
        int Linha;
        int Coluna;
        QString Texto;
    };
    struct TFormas_Pagto {
        QString Parcela;
        QDate Data_Vencto;
        vx::Decimal Valor_da_Parcela;
    };

    // The form's last lines for instalments and items, and the legend entries it holds.
    static constexpr int Ultima_Linha_Parcelas = 30;
    static constexpr int Ultima_Linha_Itens = 52;
    static constexpr int Maximo_Classificacoes = 18;

private:
    // Reads the invoice and lays out every text of the form.
    void Ler_e_Montar();

    QString Condensado(const QString &Texto) const { return PI15 + Texto + Constante_Impressao; }
    void Escrever(int Linha, int Coluna, const QString &Texto);

    std::vector<Texto_Posicionado> textos_;
    int ultimaLinhaItens_ = 0;
    int ultimaLinhaParcelas_ = 0;
    QStringList Vetor_Codigos_Fiscais; // the classification legend
};
