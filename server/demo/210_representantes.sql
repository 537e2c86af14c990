-- Representatives with their groups, buyers, market segments, the credit analysis' statuses
-- and attachment types, the relationship types of third parties, and the behaviours of the
-- third parties' links and searches granted to the demo user.
INSERT INTO PG_Representante_Grupo (ID_Representante_Grupo, Descricao_Representante_Grupo)
VALUES (1, 'Representantes Internos'), (2, 'Representantes Externos');

INSERT INTO PG_Representante (ID_Representante, ID_Empresa, ID_Representante_Grupo, Nome_Razao_Representante, Tipo_de_Pessoa,
                              CNPJ_CPF_Representante, EMail_Representante, Disponivel, ID_Empresa_Padrao, MP_Perc_Comissao,
                              PA_Perc_Comissao, Comissao_Sobre_Valor_Liquido, Comissao_com_DSR)
VALUES (1, 1, 1, 'Carlos Menezes', 'F', '52998224725', 'carlos.menezes@vandrelux.example', 'S', 1, 1.50, 2.00, 'N', 'N'),
       (2, 1, 2, 'Sul Representações Comerciais Ltda', 'J', '11222333000181', 'contato@sulrepresentacoes.example', 'S', 1, 2.00,
        2.50, 'S', 'N'),
       (3, 1, 2, 'Paulo Andrade', 'F', '11144477735', 'paulo.andrade@vandrelux.example', 'N', 1, 1.00, 1.00, 'N', 'S');

INSERT INTO PG_Comprador_Grupo (ID_Comprador_Grupo, ID_Empresa, Descricao_Comprador_Grupo)
VALUES (1, 1, 'Compras de Aço'), (2, 1, 'Compras Gerais'), (3, 2, 'Compras da Filial');

INSERT INTO PG_Comprador (ID_Comprador, ID_Empresa, ID_Comprador_Grupo, Nome_Razao_Comprador)
VALUES (1, 1, 1, 'Mariana Costa'), (2, 1, 2, 'Ricardo Lima'), (3, 2, 3, 'Fernanda Rocha');

INSERT INTO PG_Segmento_Mercado (ID_Segmento_Mercado, ID_Empresa, Descr_Segmento_Mercado)
VALUES (1, 1, 'Automotivo'), (2, 1, 'Construção Civil'), (3, 1, 'Linha Branca'),
       (4, 2, 'Automotivo'), (5, 2, 'Implementos Agrícolas'), (6, 2, 'Máquinas e Equipamentos');

INSERT INTO PG_Status_Terceiro_Credito (ID_Status_Terceiro_Credito, Descr_Status_Terceiro_Credito)
VALUES (1, 'Em Digitação'), (2, 'Aguardando Análise'), (3, 'Em Análise'), (4, 'Aguardando Aprovação'),
       (6, 'Aprovada'), (7, 'Reprovada'), (8, 'Aguardando Documentos'), (9, 'Cancelada'), (10, 'Vencida');

INSERT INTO PG_Tipo_Anexo_Credito (ID_Tipo_Anexo_Credito, Descricao_Tipo_Anexo_Credito, Exigir_Filial_do_CNPJ)
VALUES (1, 'Parecer Restrito', 'N'), (2, 'Contrato Social', 'N'), (3, 'Cartao CNPJ', 'S'), (4, 'Balanco Patrimonial', 'N');

INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro)
VALUES (1, 'Cliente'), (2, 'Fornecedor'), (3, 'Transportadora'), (4, 'Fornecedor de Material Improdutivo');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (9, 'Alterar Representantes do Terceiro', 'Adicionar e remover representantes de um cliente/fornecedor'),
       (12, 'Filtrar Terceiros', 'Filtrar a consulta de clientes/fornecedores'),
       (45, 'Alterar Tipos do Terceiro', 'Adicionar e remover tipos de relacionamento de um cliente/fornecedor'),
       (102, 'Visualizar Representantes do Terceiro', 'Visualizar os representantes de um cliente/fornecedor'),
       (143, 'Comissões do Terceiro', 'Visualizar e alterar as comissões dos representantes de um cliente/fornecedor');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 9, 'S'), (1, 1, 12, 'S'), (1, 1, 45, 'S'), (1, 1, 102, 'S'), (1, 1, 143, 'S');
