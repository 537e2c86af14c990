-- Customer product technical sheets: the six statuses of the approval workflow; Forjaria
-- Sigma (11601) is a programming customer with a new sheet (1), one finalised and waiting for
-- the demo user as management approver (2: the pending-work button shows) and an approved one
-- (4), and a roll sheet management approved that waits for the demo user as board approver (3);
-- Caldeiraria Ômega (6501), an ordinary customer, has a sheet valid since it was saved. The
-- sheets' author is Carla (4), who has an e-mail address.
-- Gabriela (8) and Fábio (7) are the sales parameters' management and board approvers.
INSERT INTO VD_Status_Ficha_Tec_Cliente_Produto (ID_Status_FT_ClienteProduto, Descr_Status_FT_ClienteProduto)
VALUES (1, 'Em Elaboração'), (2, 'Aguardando Aprovação Gerência'), (3, 'Aguardando Aprovação Diretoria'), (4, 'Aprovada'),
       (5, 'Reprovada pela Gerência'), (6, 'Reprovada pela Diretoria');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (11601, 1, 'Forjaria Sigma', 'Forjaria Sigma Ltda', '61987654000650', 'J', '635000444445', 'Rua das Forjas', 450,
        'Distrito Industrial', '09790000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@forjariasigma.example', '11', '30429237');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (11601, 1);

INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal, Peso_Maximo_Fardo_FT, ID_Tipo_Descarga,
                                      Qtde_Ajudantes_Necessarios_FT, Permite_Entrada_de_Carreta_FT, ID_Horario_Entrega, Tipo_Certificado_FT,
                                      Observacao_FT, Exigir_Ordem_Corte_Mat_Terceiros, EMail_Destino_Certif_Qualidade)
VALUES (1, 11601, 'N', 2.000, 1, 2, 'S', 1, 'V', 'Entregar na doca 3. Nota fiscal com o número do pedido de compra.', 'N',
        'qualidade@forjariasigma.example');

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
                                          Espessura_FT, Largura_FT, Comprimento_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT,
                                          Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, ID_Embalagem, Valor_Unitario_FT,
                                          ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, Data_Inclusao_FT,
                                          ID_Resp_Aprovacao_Gerencia_FT, Data_Aprovacao_Gerencia_FT, ID_Resp_Aprovacao_Diretoria_FT,
                                          Data_Aprovacao_Diretoria_FT, Motivo_Alteracao_FT, PPAP_Pendente, Cod_Materia_Prima_Cliente,
                                          ID_Materia_Prima_Cliente, Diametro_Interno_Min_FT, Diametro_Interno_Max_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, Peso_Maximo_Palete_FT)
VALUES (1, 11601, 9703, 'SG-100', 'CHAPA SAE 1008 2,00 x 1000 x 2000', 2.00, 1000, 2000, 1, 0.04, 0.04, 2, 0, 9701, 5.2,
        1, 4, '2024-07-01 09:00:00', 8, NULL, 7, NULL, NULL, 'N', NULL, NULL, NULL, NULL, 0, 0, 0, 0, 5, 5, 2),
       (1, 11601, 10, 'SG-200', 'CHAPA SAE 1008 0,90 x 1000 x 2000', 0.90, 1000, 2000, 1, 0.03, 0.03, 1, 0, 9701, 4.85,
        2, 4, '2024-07-02 10:30:00', 1, NULL, 7, NULL, ' Primeira versão', 'N', NULL, NULL, NULL, NULL, 0, 0, 0, 0, 5, 5, 2),
       (1, 11601, 9702, 'SG-300', 'TIRA SAE 1008 1,50 x 85 x 2000', 1.50, 85, 2000, 1, 0.04, 0.04, 0.5, 0.5, 9704, 6.1,
        4, 4, '2024-06-10 14:00:00', 8, '2024-06-11 08:00:00', 7, '2024-06-12 16:20:00', NULL, 'N', 'MP-SIGMA-01', 9703, NULL, NULL, 0, 0, 0, 0, 5, 5, NULL),
       (1, 11601, 9705, 'SG-400', 'ROLO SAE 1008 1,20 x 100', 1.20, 100, 0, 1, 0.03, 0.03, 0.5, 0.5, 9705, 7.4,
        3, 4, '2024-07-03 15:00:00', 8, '2024-07-04 09:10:00', 1, NULL, NULL, 'N', NULL, NULL, 500, 510, 0, 0, 0, 0, 5, 5, NULL),
       (1, 6501, 9703, 'OM-01', 'CHAPA SAE 1008 2,00 x 1000 x 2000', 2.00, 1000, 2000, 1, 0.04, 0.04, 1, 1, 9701, 5.05,
        4, 1, '2024-05-20 11:00:00', 8, NULL, 7, NULL, NULL, 'N', NULL, NULL, NULL, NULL, 0, 0, 0, 0, 5, 5, 2);

-- Forjaria Sigma's strip sheet names its raw material by the customer's code MP-SIGMA-01, whose
-- replacement cost the demo user recorded.
INSERT INTO VD_Ficha_Tec_Cliente_Custo_MP (ID_Terceiro, Cod_Materia_Prima_Cliente, ID_Produto, Custo_Unitario_Reposicao_MP,
                                           ID_Resp_Incl_Alteracao, Data_Incl_Alteracao)
VALUES (11601, 'MP-SIGMA-01', 9703, 4.35, 1, '2024-07-05 10:15:30');
