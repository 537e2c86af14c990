#pragma once
// TrptLF_Resumo_por_Natureza_de_Operacao, the assessment register of one tax: the period's book
// per CFOP, the entries and then the exits, each group with its subtotals of the operations
// inside the state, with other states and abroad.

#include "client/tax/Listagem_Livro_Fiscal.h"

#include "platform/format/Decimal.h"

#include <QList>

// One entry of the register type list and the report's codes for it.
struct Apuracao_Natureza {
    int Tipo_de_Apuracao;
    QString Entrada, Titulo, Cabecalho, Modelo;
};
const QList<Apuracao_Natureza> &Apuracoes_Natureza();

// The tax whose columns the report reads: "ICMS", "IPI", "COFINS", any other type "PIS".
QString Imposto_da_Apuracao(int Tipo_de_Apuracao);

// 0 inside the state (1, 5), 1 other states (2, 6), 2 abroad (3, 7), -1 in no subtotal.
int Zona_CFOP(const QString &CFOP);

struct Subtotal_Natureza {
    vx::Decimal Valor_Contabil, Base_Calculo, Imposto_Creditado, Isentas_Nao_Tributadas, Outros;
};

class TrptLF_Resumo_por_Natureza_de_Operacao : public Listagem_Livro_Fiscal {
public:
    explicit TrptLF_Resumo_por_Natureza_de_Operacao(QWidget *owner = nullptr);

    int Tipo_de_Apuracao = 1;
    // The model at the top right and the heading of the tax's columns, as the type gives them.
    QString Modelo, Valores_Fiscais;
    QString Tipo_de_Documento_Anterior;
    // Inside the state, other states, abroad and their sum (the group's "TOTAIS").
    Subtotal_Natureza Dentro_Estado, Fora_Estado, Exterior, Total;

    void Inicializar_Totalizadores();
    // Adds a summary row (CFOP, accounting value and the four amounts of the chosen tax).
    void Totalizar(const QString &CFOP, const Subtotal_Natureza &Linha);

private:
    QString titulo_grupo_, subtotais_, com_imposto_, imposto_, sem_imposto_;
};
