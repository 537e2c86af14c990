#pragma once
// The label printer writer: the fields of one label turned into an EPL2 command text and
// written to the label printer's port. Four layouts: the customer label (a lot leaving for a
// customer's delivery), the process label (a lot between production processes), the
// production-order label (a child lot cut in a production-order process) and the addressing
// label (a third party's postal address). The label service fills the fields and calls
// Execute; the printer ports come from section "ETIQUETA" of the settings file.

#include "platform/printing/PrinterPort.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

enum TTipo_Etiqueta { teNao_Informado, teCliente, teProcesso, teOrdem_de_Producao, teEnderecamento };

struct TCampos_Cliente {
    QString Nome_Cliente;
    QString Cod_Material_Cliente;
    QString Pedido_Compra_Cliente;
    QString Codigo_Embalagem;
    QString Descricao_Material;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV; // not set (or the zero date): not informed
    QString Serie_Lote;
    int ID_Lote = 0;
    double Peso_Liquido = 0; // in the unit of Codigo_Unidade
    double Peso_Bruto = 0;
    QString Codigo_Unidade;
    int Numero_de_Fardos = 0;
    int Numero_de_Pecas = 0;
    QString Descricao_Entidade_Responsavel;
    QString Codigo_Peca_Cliente;
    QString Volume_Usina;
    QString Codigo_MP_Cliente;
    QString Numero_Lote_Fornecedor;
};

struct TCampos_Processo {
    QString Serie_Lote;
    int ID_Lote = 0;
    int Numero_de_Fardos = 0;
    double Peso_Liquido = 0;
    QString Codigo_Unidade;
    QString Descricao_Material;
    QString Descricao_Proximo_Processo;
    QString Observacao_Lote;
    QString Descricao_Entidade_Responsavel;
    QString Numero_Lote_Fornecedor;
    QString Proprietario_Lote;
};

struct TCampos_Ordem_Producao {
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0;
    QString Serie_Lote_Filho;
    int ID_Lote_Filho = 0;
    QString Descricao_Lote_Filho; // carried, not printed
    QString Serie_Lote_Pai;       // carried, not printed
    int ID_Lote_Pai = 0;          // carried, not printed
    QString Descricao_Lote_Pai;   // carried, not printed
    QString Descricao_Destino;
    QString Nome_Fantasia;
    QString Proprietario_Lote;
};

struct TCampos_Enderecamento {
    QString Razao_Social;
    QString Endereco;
    int Numero = 0;
    QString Complemento; // not printed on this layout
    QString Bairro;
    QString Cep;
    QString UF;
    QString Nome_Municipio;
    QString Departamento;
};

class TrptEtiqueta : public QObject {
public:
    // Starts with every field empty (Clear_Campos).
    explicit TrptEtiqueta(QObject *owner = nullptr);

    TTipo_Etiqueta Tipo_Etiqueta = teNao_Informado;
    TCampos_Cliente Campos_Cliente;
    TCampos_Processo Campos_Processo;
    TCampos_Ordem_Producao Campos_Ordem_Producao;
    TCampos_Enderecamento Campos_Enderecamento;
    // Port of the customer and addressing labels, and of the process and production-order labels.
    QString Impressora_Etiqueta_Cliente_Gerar_Etiquetas;
    QString Impressora_Etiqueta_Processo_Gerar_Etiquetas;

    // teNao_Informado, and empties the customer and process fields.
    void Clear_Campos();
    // Writes the layout of Tipo_Etiqueta. Every problem is shown to the user here; the answer
    // says whether the label was written (false after a refusal or a failure of the port).
    bool Execute();

private:
    // The layout's validation message; empty when its fields may print.
    QString Validar_Campos() const;
    // The command lines of each layout, without line ends (they may read the server: week/year,
    // special customer, product description; a failed select throws).
    QList<QByteArray> Gerar_Etiqueta_Cliente_EPL();
    QList<QByteArray> Gerar_Etiqueta_Processo_EPL();
    QList<QByteArray> Gerar_Etiqueta_Ordem_Producao_EPL();
    QList<QByteArray> Gerar_Etiqueta_Enderecamento_EPL();
    bool Cliente_Com_Layout_Especial() const;
    bool Gravar_Linhas(const QString &Impressora, const QList<QByteArray> &Linhas, bool Pausa_Antes);

    vx::PrinterPort F;
};

// ---- Texts shared by the writer and the label report forms ----

// The 16 accented letters of Portuguese replaced by their code-page-850 bytes; every other
// character as its Windows-1252 byte.
QByteArray Converter_Acentos_CP850(const QString &Texto);
// A date a label carries: set and not the zero date.
bool Data_Etiqueta_Informada(const QDateTime &Data);
// Series followed by the number zero-padded to 6 ("A000123"; a longer number stays whole).
QString Formatar_Lote_Etiqueta(const QString &Serie_Lote, qint64 ID_Lote);
// The weight rounded to three decimals (a tie to the even neighbour), times 1000, without
// decimals, zero-padded to 7 (1.2346 -> "0001235").
QString Formatar_Peso_Codigo_de_Barras(double Peso);
// Series + number zero-padded to 6 + barcode weight: the barcode of a process label.
QString Codigo_de_Barras_Processo(const QString &Serie_Lote, qint64 ID_Lote, double Peso_Liquido);
