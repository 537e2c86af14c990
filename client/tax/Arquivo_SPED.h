#pragma once
// The record writer of the SPED files (EFD ICMS/IPI, EFD Contribuições, ECD): each record is
// one line "|REG|f1|…|fn|" ended with CR LF, every field freed of "|" and line breaks, so a
// stored text cannot break a record. It keeps one line counter per register code and closes a
// block with its line total; the number, date and layout rules of the files are here too.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
namespace vx {
class TextFileOutput;
}

// The end of a file's run: Gerar writes the file to its path (behind the wait window, committed
// after its last block); then "Arquivo <Nome> gerado com sucesso" shows and the window closes.
// An error shows its text and keeps the window open, the target as it was.
// The pieces of the item selects of the SPED files' block 0 (the book as L, the product type as TP):
// TIPO_ITEM by the subgroup of the product's type, "09" without one when Sem_Produto; a product
// column as a code of the period's width; the book's rows of the company in the period that are
// not cancelled; the book's rows of none of the natures (those not found, 0, exclude nothing).
QString Coluna_Tipo_Item(bool Sem_Produto);
QString Coluna_Produto(const QString &Coluna, const QString &Zeros);
QString Filtro_Livro(int Empresa, const QDate &Inicio, const QDate &Fim);
QString Fora_das_Naturezas(const QList<int> &Naturezas);

// The company's two accounts of PIS (or COFINS) in CT_Parametro, to recover and to pay; empty
// when not filled.
QStringList Contas_PIS_COFINS(bool PIS, int ID_Empresa);

void Gerar_Arquivo_SPED(QDialog &Janela, const QString &Nome, const std::function<void(const QString &Caminho)> &Gerar);

class Arquivo_SPED {
public:
    explicit Arquivo_SPED(vx::TextFileOutput &Saida) : Saida_(Saida) {}

    // Writes one record and counts it in Total_Registro(Registro).
    void Escrever_Registro(const QString &Registro, const QStringList &Campos);
    // The block's closing record ("<B>990"): its own line is counted before the total it writes,
    // left-filled with zeros to Largura digits when given.
    void Encerrar_Bloco(QChar Bloco, int Largura = 0);

    int Total_Registro(const QString &Registro) const { return Totais_.value(Registro); }
    // Sum of the counters of the registers of the block (codes starting with its letter).
    int Total_Linhas_Bloco(QChar Bloco) const;
    int Total_Linhas() const;
    // Every register written so far with its count, by code.
    const QMap<QString, int> &Totais_Registros() const { return Totais_; }

    static QString Linha(const QString &Registro, const QStringList &Campos);
    // "|", CR and LF become blanks.
    static QString Campo(const QString &Texto);
    // Decimal comma, no thousands, half away from zero to the mask's decimals, whatever the locale.
    static QString Valor(const vx::Decimal &Valor, const QString &Mascara = QStringLiteral("########0.00"));
    static QString Data(const QDate &Data); // DDMMYYYY
    // COD_VER of the period starting at Inicio.
    static QString Versao_do_Layout(const QDate &Inicio);
    // The zeros whose length plus one is the width of a product code of the period.
    static QString Zeros_a_Esquerda_Produto(const QDate &Inicio);
    // ID_Produto left-padded with zeros to that width.
    static QString Codigo_Produto(qint64 ID_Produto, const QDate &Inicio);

private:
    vx::TextFileOutput &Saida_;
    QMap<QString, int> Totais_;
};
