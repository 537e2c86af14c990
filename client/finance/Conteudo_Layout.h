#pragma once
// What a bank layout item writes: the text of each content code for one record kind, width,
// fixed text and title row, with the counts of the file being written; the 44-digit bar code
// of a typeable line; and the element of the return reader's item each code fills. No widgets.
//
//   TEstado_Remessa estado; estado.Bordero_de_Pagamento = true; ...
//   const TConteudo_Item c = Conteudo_do_Item(5, Layout_Detalhe, 8, QString(), linha, estado);
//   // c.Texto == "05032024"
//
// Amounts are exact decimals rounded half-up to whole numbers at the end; a text column read
// as a number that is not one throws vx::ConvertError; a bad typeable line throws
// TCodigo_de_Barras_Invalido.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>
#include <stdexcept>

// The record kinds of a layout.
enum TTipo_Layout : int {
    Layout_Header_Arquivo = 1,
    Layout_Detalhe = 2,
    Layout_Trailer_Arquivo = 3,
    Layout_Mensagem = 4,
    Layout_Header_Lote = 5,
    Layout_Trailer_Lote = 6,
    Layout_Segmento_Z = 7,
    Layout_Sacador = 8,
    Layout_Chave_NFe = 9,
};

// One title row of a batch, column names compared without case.
class TLinha_Bordero {
public:
    TLinha_Bordero() = default;
    TLinha_Bordero(std::initializer_list<std::pair<QString, QVariant>> colunas);
    void definir(const QString &coluna, const QVariant &valor) { colunas_.insert(coluna.toLower(), valor); }
    QVariant valor(const QString &coluna) const { return colunas_.value(coluna.toLower()); }
    QString texto(const QString &coluna) const;

private:
    QHash<QString, QVariant> colunas_;
};

// What the generator counts while it writes a file.
struct TEstado_Remessa {
    int Numero_Registro = 0;          // the record sequence number of the file
    int Titulos_do_Lote = 0;          // titles of the current detail run (this one included in a detail)
    vx::Decimal Total_do_Lote;        // value less rebate of those titles
    int Numero_do_Lote = 0;           // the batch sequence number in the file
    qint64 Numero_Sequencial = 0;     // the remittance sequence number
    int Dias_para_Protesto = 0;
    vx::Decimal Percentual_Juros_Mora; // monthly, in percent
    QString Tipo_Transacao, Primeira_Instrucao, Segunda_Instrucao; // the instruction parts
    bool Bordero_de_Pagamento = false; // dates of eight digits
    int Especie_Layout = 0;
    int Banco_do_Layout = 0;
    QString Razao_Social_Empresa, CNPJ_Empresa; // the current company
    QString Razao_Social_Banco_Credito;         // the bank of the credit account
    QDateTime Agora;                            // the file's moment
};

struct TConteudo_Item {
    QString Texto;
    bool Fim_de_Registro = false; // the record ends after the text (CR LF)
};

class TCodigo_de_Barras_Invalido : public std::runtime_error {
public:
    TCodigo_de_Barras_Invalido();
};

extern const QString Mensagem_Codigo_de_Barras_Invalido;

TConteudo_Item Conteudo_do_Item(int Codigo, int Tipo_Layout, int Largura, const QString &Texto_Fixo, const TLinha_Bordero &Linha,
                                const TEstado_Remessa &Estado);

// The 44 digits of the bar code of a 47-character bank slip line or a 48-character utility
// line; empty for any other length or a blank result.
std::optional<QString> Codigo_de_Barras_da_Linha_Digitavel(const QString &Linha_Digitavel);

// Which titles of a batch a pass of the generator reads: all, those whose typeable line begins
// with the account's bank number (padded to 3), or the others (a null line among them).
enum class TFiltro_Banco { Todos, Mesmo_Banco, Outros_Bancos };

// The select of a batch's title rows, in the current company and awaiting or remitted (status
// 1 or 2): the batch, its items with their instruction, the account, the title, its own and its
// collection third party with their billing addresses, municipalities and states and, for a
// remittance batch (not a loose-instruction one), the title's company and the NF-e key.
QString Sentenca_Dados_do_Bordero(int ID_Bordero, bool Instrucao_Avulsa = false);
// The rows of that select as the generator reads them: the payer is the collection third
// party, or the title's own when it has none (in both kinds of batch); a billing address wins
// over the payer's own address ("Endereco" = street + ", " + number when there is one,
// trailing blanks off); "Abatimento_Valor" = value - balance.
std::vector<TLinha_Bordero> Buscar_Dados_do_Bordero(int ID_Bordero, TFiltro_Banco Filtro = TFiltro_Banco::Todos,
                                                    bool Instrucao_Avulsa = false);

// The return item's element a content code fills ("numero_titulo" for 4); empty when none.
QString Elemento_de_Retorno(int Codigo);
