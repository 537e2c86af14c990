#pragma once
// The classes of entry types of a receipt line and the pairing of entry and exit operations.
// A class is a list of CFOP suffixes ("201", ...) of kind E; whether a line's entry type
// belongs to it is decided by id, with the ids of the current company or of the line's company
// as the class says. The ids of a company are read once, in one select, and kept for the
// life of the object (the receipt item window keeps one).

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace vx::compras {

enum class Classe_Entrada {
    Retorno_Beneficiamento,     // return of processing
    Exige_NF_de_Saida,          // the group "N.F. de Saída" is shown
    Lote_da_NF_de_Saida,        // the lot comes from the exit invoice
    Devolucao_Aliquotas,        // returns whose ICMS and IPI rates may be edited
    Pergunta_Devolucao_Material,// returns that ask "Devolução de material?"
    Cobranca_Beneficiamento,    // the group "Cobrança Benef." is shown
    Todos_Impostos_Editaveis,   // ICMS, its reduction and IPI editable
    Ativo_Imobilizado,          // fixed-asset entry types
    NF_Ativo_Imobilizado,       // fixed-asset invoice lines
    NF_Simbolica,               // symbolic invoice
    Exige_Suframa,              // the supplier must hold a SUFRAMA registration
};

enum class Empresa_dos_IDs { Atual, Da_Linha };

struct Definicao_Classe {
    QStringList sufixos;
    Empresa_dos_IDs empresa;
};
const Definicao_Classe &Definicao(Classe_Entrada classe);

// Entry suffix → accepted exit suffixes; every return-of-processing type accepts 901.
// An entry type outside the table accepts any exit operation.
const std::map<QString, QStringList> &Pareamento_Entrada_Saida();

class Tipos_de_Entrada {
public:
    // Reads the kind ("E"/"S"), suffix and id of every entry/exit type of a company.
    struct Tipo {
        QString tipo, sufixo;
        int id = 0;
    };
    using Leitor = std::function<std::vector<Tipo>(int ID_Empresa)>;

    // Without a reader the types are read from PG_Entrada_Saida through the general module.
    explicit Tipos_de_Entrada(Leitor leitor = {});

    // The id of type kind-suffix of a company (0 when it has none).
    int ID(const QString &Tipo_Entrada_Saida, const QString &Sufixo, int ID_Empresa);
    // The CFOP suffix of an id of a company (empty when none).
    QString Sufixo(int ID_Entrada_Saida, int ID_Empresa);

    bool Pertence(Classe_Entrada classe, int ID_Entrada_Saida, int Empresa_Atual, int Empresa_da_Linha);
    bool Eh(const QString &Sufixo_Entrada, int ID_Entrada_Saida, int ID_Empresa)
    {
        return ID_Entrada_Saida > 0 && ID(QStringLiteral("E"), Sufixo_Entrada, ID_Empresa) == ID_Entrada_Saida;
    }

    bool Verificar_CFOP_Retorno_Beneficiamento(int ID_Entrada_Saida, int Empresa_Atual);
    bool Verificar_CFOP_Exige_NF_de_Saida(int ID_Entrada_Saida, int Empresa_da_Linha);
    bool Verificar_CFOP_Lote_da_NF_de_Saida(int ID_Entrada_Saida, int Empresa_da_Linha);
    bool Verificar_CFOP_Devolucao_Aliquotas(int ID_Entrada_Saida, int Empresa_da_Linha);

    // The accepted exit types of the line's entry type, as ids of the current company joined
    // by ", "; empty for an entry type outside the pairing table.
    QString Retornar_CFOPs_de_Saida_Compativeis(int ID_Entrada_Saida, int Empresa_da_Linha, int Empresa_Atual);
    // True when the chosen invoice line's exit type (an id of the invoice's company) does not
    // pair with the line's entry type (an id of the line's company). E-552 also accepts an
    // invoice line whose type id is the line's own entry type id.
    bool Verificar_CFOP_NF_de_Saida_Incompativel(int ID_Entrada_Saida, int Empresa_da_Linha, int ID_Saida_da_NF,
                                                 int Empresa_da_NF);

private:
    const QHash<QString, int> &daEmpresa(int ID_Empresa);
    // The pairing row of an entry type (ids of the line's company); null when outside the table.
    const QStringList *saidasAceitas(int ID_Entrada_Saida, int Empresa_da_Linha);

    Leitor leitor_;
    QHash<int, QHash<QString, int>> ids_; // company → "E201" → id
};

} // namespace vx::compras
